#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

QString inlineHtml(const QString& text) {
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
    int number = -1;
    QString title;
    TopicWriter writer;
    const auto flush = [&] {
        if (number >= 0)
            topics.insert(number, HelpTopic{title, writer.finish(title)});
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

THelpViewer::THelpViewer()
    : QWidget(nullptr, Qt::Window), m_contents(new QListWidget(this)),
      m_page(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Справка — Вирдана"));
    resize(760, 560);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(m_contents, 1);
    layout->addWidget(m_page, 3);
    m_page->setOpenLinks(false);
    // Warm paper and ink, like the rest of the program.
    setStyleSheet(QStringLiteral(
        "THelpViewer { background: #E6EBD0; }"
        "QListWidget { background: #EFF3DB; border: 1px solid #B9BFA3; padding: 4px;"
        " font-family: 'PT Sans'; font-size: 14px; color: #2B2B2B; }"
        "QListWidget::item { padding: 5px 6px; }"
        "QListWidget::item:selected { background: #7A9A6A; color: white; }"
        "QTextBrowser { background: #FBF8EF; border: 1px solid #B9BFA3; padding: 10px 14px;"
        " font-family: 'PT Serif'; font-size: 15px; color: #2B2B2B; }"));
    m_page->document()->setDefaultStyleSheet(
        QStringLiteral("h2 { color: #2F5D3A; font-size: 22px; } h3 { color: #8B2E1F; }"
                       " p { line-height: 135%; } a { color: #2F5D3A; }"));
    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_topics.size())
            openTopic(m_topics.keys().at(row));
    });
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("topic"))
            openTopic(url.path().toInt());
    });
}

void THelpViewer::setTopics(const QMap<int, HelpTopic>& topics) {
    m_topics = topics;
    const QSignalBlocker blocker(m_contents);
    m_contents->clear();
    for (const HelpTopic& topic : topics)
        m_contents->addItem(topic.title);
}

void THelpViewer::showMessage(const QString& title, const QString& text) {
    m_current = 0;
    m_page->setHtml(
        QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
}

void THelpViewer::openTopic(int topic) {
    if (!m_topics.contains(topic)) {
        showMessage(QStringLiteral("Раздел не найден"),
                    QStringLiteral("В файле справки нет раздела %1.").arg(topic));
        return;
    }
    m_current = topic;
    m_page->setHtml(m_topics.value(topic).html);
    const QSignalBlocker blocker(m_contents);
    m_contents->setCurrentRow(int(m_topics.keys().indexOf(topic)));
}

QString THelpViewer::currentText() const {
    return m_page->toPlainText();
}

ViewerHelp::ViewerHelp(const QString& fileName) : m_path(QFileInfo(fileName).absoluteFilePath()) {}

ViewerHelp::~ViewerHelp() {
    delete m_viewer;
}

void ViewerHelp::showTopic(int topic) {
    if (!m_viewer) {
        m_viewer = new THelpViewer;
        // Closing the main window ends the program even while help is open.
        m_viewer->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // A child of the modal window in front, so that it is not blocked by it,
    // yet not modal itself.
    QWidget* owner = QApplication::activeModalWidget();
    if (m_viewer->parentWidget() != owner) {
        const QPoint at = m_viewer->pos();
        m_viewer->setParent(owner, Qt::Window);
        m_viewer->move(at);
    }
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        m_viewer->setTopics(parseHelpFile(QString::fromUtf8(file.readAll())));
        m_viewer->openTopic(topic);
    } else {
        m_viewer->setTopics({});
        m_viewer->showMessage(QStringLiteral("Справка недоступна"),
                              QStringLiteral("Не удалось открыть файл справки «%1»: %2.")
                                  .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    }
    m_viewer->show();
    m_viewer->raise();
    m_viewer->activateWindow();
}
