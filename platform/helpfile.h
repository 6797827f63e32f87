// The help file format: numbered topics in UTF-8 text, turned into the HTML
// the help viewer shows.
#pragma once

#include <QMap>
#include <QString>

struct HelpTopic {
    QString title;
    QString html;
};

// The help file format: UTF-8 text. "@topic N Title" starts topic N; inside a
// topic a blank line ends a paragraph, "## " starts a subheading, "- " a list
// item, and [[N|text]] links to topic N. Lines starting with ';' before the
// first topic are comments.
QMap<int, HelpTopic> parseHelpFile(const QString& text);
