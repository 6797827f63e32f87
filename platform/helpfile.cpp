/*
 * Turns help-file text into a map from topic number to title and HTML. parseHelpFile splits the
 * lines, starts a new topic at each @topic header and feeds the other lines to a TopicWriter,
 * which groups them into paragraphs, subheadings and lists. inlineHtml escapes text and turns
 * [[N|text]] links into topic: anchors.
 */
#include "helpfile.h"

#include <QRegularExpression>

namespace {

QString inlineHtml(const QString& text) {
    // [[12|See also]] becomes an anchor to topic:12 with the text See also; the text before,
    // between and after the matches is escaped.
    static const QRegularExpression link(QStringLiteral(R"(\[\[(\d+)\|([^\]]*)\]\])"));
    QString out;
    qsizetype pos = 0;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(pos, m.capturedStart() - pos).toHtmlEscaped();
        out += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                   .arg(m.captured(1), m.captured(2).toHtmlEscaped());
        pos = m.capturedEnd();
    }
    out += text.mid(pos).toHtmlEscaped();
    return out;
}

// Builds the HTML of one topic from its source lines.
class TopicWriter {
public:
    void addLine(const QString& raw) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            endParagraph();
            endList();
        } else if (line.startsWith(QLatin1String("## "))) {
            endParagraph();
            endList();
            m_html += QStringLiteral("<h3>%1</h3>").arg(inlineHtml(line.mid(3)));
        } else if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            if (!m_inList)
                m_html += QStringLiteral("<ul>");
            m_inList = true;
            m_html += QStringLiteral("<li>%1</li>").arg(inlineHtml(line.mid(2)));
        } else {
            endList();
            // Consecutive plain lines are joined with one space into one paragraph, which
            // endParagraph writes out.
            m_paragraph += (m_paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    QString finish(const QString& title) {
        endParagraph();
        endList();
        return QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()) + m_html;
    }

private:
    void endParagraph() {
        if (!m_paragraph.isEmpty())
            m_html += QStringLiteral("<p>%1</p>").arg(inlineHtml(m_paragraph));
        m_paragraph.clear();
    }
    void endList() {
        if (m_inList)
            m_html += QStringLiteral("</ul>");
        m_inList = false;
    }
    QString m_html;
    QString m_paragraph;
    bool m_inList = false;
};

} // namespace

QMap<int, HelpTopic> parseHelpFile(const QString& text) {
    static const QRegularExpression header(QStringLiteral(R"(^@topic\s+(\d+)\s*(.*)$)"));
    QMap<int, HelpTopic> topics;
    // -1 until the first header, so lines before it, comments included, are dropped.
    int number = -1;
    QString title;
    TopicWriter writer;
    const auto flush = [&] {
        // A later topic with the same number replaces the earlier one.
        if (number >= 0)
            topics.insert(number, HelpTopic{title, writer.finish(title)});
        // A fresh writer, so no HTML carries into the next topic.
        writer = TopicWriter();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const auto m = header.match(line.trimmed());
        if (m.hasMatch()) {
            flush();
            number = m.captured(1).toInt();
            title = m.captured(2).trimmed();
        } else if (number >= 0) {
            writer.addLine(line);
        }
    }
    flush();
    return topics;
}
