// The journal window's row rule on any line count, and the hexagram number of
// any number line against the rule it states: decimal digits with blanks
// around them, from 1 to 64.
#include "fuzzcheck.h"
#include "journal/journalrows.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The number a line stands for by the rule, or none.
std::optional<int> expectedNumber(const QString& line) {
    qsizetype first = 0;
    qsizetype end = line.size();
    while (first < end && line.at(first) == u' ')
        ++first;
    while (end > first && line.at(end - 1) == u' ')
        --end;
    if (first == end)
        return std::nullopt;
    long long value = 0;
    for (qsizetype i = first; i < end; ++i) {
        const char16_t c = line.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (c - u'0'), 1000LL);
    }
    if (value < 1 || value > 64)
        return std::nullopt;
    return int(value);
}

void checkNumber(const QString& line) {
    std::optional<int> read;
    try {
        read = journalHexagramNumber(line);
    } catch (const VError&) {
    }
    FUZZ_CHECK(read == expectedNumber(line));
}

void checkRows(qsizetype lineCount) {
    const JournalRows rows = journalRows(lineCount);
    if (lineCount <= 0) {
        FUZZ_CHECK(rows.count == 0 && rows.newest == -1);
        return;
    }
    // Half the count, halves to the even neighbour.
    const qsizetype half = lineCount / 2;
    const qsizetype entries = lineCount % 2 == 0 || half % 2 == 0 ? half : half + 1;
    FUZZ_CHECK(rows.newest == entries - 1);
    FUZZ_CHECK(rows.count == std::min(entries, MaxListedEntries));
    FUZZ_CHECK(!rows.hasRow(-1) && !rows.hasRow(rows.count));
    if (rows.count == 0)
        return;
    // Every listed row shows a line of the journal; its number line is at
    // most one past the end.
    for (const qsizetype row : {qsizetype(0), rows.count - 1}) {
        FUZZ_CHECK(rows.stampLine(row) >= 0 && rows.stampLine(row) < lineCount);
        FUZZ_CHECK(rows.numberLine(row) <= lineCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first eight bytes, when there are so many, make a line count.
    if (size >= sizeof(qint64)) {
        qint64 count;
        std::memcpy(&count, data, sizeof count);
        checkRows(qsizetype(count));
        checkRows(qsizetype(count & 0xFFFFF));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    LineList journal;
    journal.setText(bytes);
    checkRows(journal.count());
    checkNumber(QString::fromUtf8(bytes));
    for (qsizetype i = 0; i < journal.count(); ++i)
        checkNumber(journal.at(i));

    // The texts of the rows are the stamp lines, newest first.
    const JournalRows rows = journalRows(journal.count());
    const QStringList texts = journalRowTexts(journal, rows);
    FUZZ_CHECK(texts.size() == rows.count);
    for (qsizetype row = 0; row < rows.count; ++row)
        FUZZ_CHECK(texts.at(row) == journal.at(rows.stampLine(row)));
    return 0;
}
