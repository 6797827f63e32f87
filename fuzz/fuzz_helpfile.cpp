// The help file parser on any text: it ends, and every topic is well-formed
// HTML whose tags come from the parser alone, with links to numbered topics.
#include "fuzzcheck.h"
#include "platform/helpfile.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdint>

namespace {

// Compares only how often each string occurs, not nesting or order, so "</p><p>" counts as
// balanced just as "<p></p>" does.
void checkBalanced(const QString& html, const char* open, const char* close) {
    FUZZ_CHECK(html.count(QLatin1String(open)) == html.count(QLatin1String(close)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Invalid UTF-8 decodes to replacement characters, so any byte sequence becomes a text and
    // reaches the parser.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QMap<int, HelpTopic> topics = parseHelpFile(text);
    // Static, so it is compiled once for all runs; capture 1 is the href value without its quotes.
    static const QRegularExpression anyLink(QStringLiteral("<a href=\"([^\"]*)\">"));
    static const QRegularExpression topicLink(QStringLiteral("^topic:[0-9]+$"));
    for (auto it = topics.begin(); it != topics.end(); ++it) {
        FUZZ_CHECK(it.key() >= 0);
        const HelpTopic& topic = it.value();
        FUZZ_CHECK(!topic.title.contains(QLatin1Char('\n')));
        FUZZ_CHECK(topic.title == topic.title.trimmed());
        // The escaped title must open the topic's HTML inside an h2, so the title can never add
        // tags of its own.
        FUZZ_CHECK(
            topic.html.startsWith(QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped())));
        for (const auto& [open, close] :
             {std::pair{"<p>", "</p>"}, std::pair{"<ul>", "</ul>"}, std::pair{"<li>", "</li>"},
              std::pair{"<h3>", "</h3>"}, std::pair{"<a ", "</a>"}})
            checkBalanced(topic.html, open, close);
        // Every href in the topic must be "topic:" followed by digits and nothing else.
        for (auto links = anyLink.globalMatch(topic.html); links.hasNext();)
            FUZZ_CHECK(topicLink.match(links.next().captured(1)).hasMatch());
    }
    return 0;
}
