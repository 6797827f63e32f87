#include "journalrows.h"

#include "divination/hexagram.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <algorithm>

JournalRows journalRows(qsizetype lineCount) {
    JournalRows rows;
    if (lineCount <= 0)
        return rows;
    // Half of an odd count lies halfway between k and k + 1; it goes to the
    // even one of the two.
    const qsizetype k = lineCount / 2;
    const qsizetype entries = (lineCount % 2 == 0 || k % 2 == 0) ? k : k + 1;
    rows.newest = entries - 1;
    rows.count = std::min(entries, MaxListedEntries);
    return rows;
}

const QString& journalRowText(const LineList& journal, const JournalRows& rows, qsizetype row) {
    return journal.at(rows.stampLine(row));
}

QStringList journalRowTexts(const LineList& journal, const JournalRows& rows) {
    QStringList texts;
    texts.reserve(rows.count);
    for (qsizetype row = 0; row < rows.count; ++row)
        texts.append(journalRowText(journal, rows, row));
    return texts;
}

namespace {

bool isBlank(QChar c) {
    return c == u' ';
}

} // namespace

int journalHexagramNumber(const QString& numberLine) {
    qsizetype first = 0;
    qsizetype end = numberLine.size();
    while (first < end && isBlank(numberLine.at(first)))
        ++first;
    while (end > first && isBlank(numberLine.at(end - 1)))
        --end;
    int value = 0;
    for (qsizetype i = first; i < end; ++i) {
        const QChar c = numberLine.at(i);
        // Stops early on long digit runs, which are out of range anyway.
        if (c < u'0' || c > u'9' || value > HexagramCount)
            throw notAnIntegerError(numberLine);
        value = value * 10 + (c.unicode() - u'0');
    }
    if (first == end || value < 1 || value > HexagramCount)
        throw notAnIntegerError(numberLine);
    return value;
}
