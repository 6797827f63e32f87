// Which journal lines the journal window lists and reads. The journal holds
// two lines per casting, oldest first: entry k is the stamp line 2k followed by
// the number line 2k + 1. The window lists the entries newest first.
#pragma once

#include <QString>
#include <QStringList>

class LineList;

// The most entries the journal window lists; a longer journal shows its newest.
inline constexpr qsizetype MaxListedEntries = 32768;

struct JournalRows {
    // Index of the newest listed entry: half the line count, rounded to the
    // nearest whole number with halves going to the even neighbour, less one;
    // -1 when nothing is listed.
    qsizetype newest = -1;
    // Number of rows: newest + 1, at most MaxListedEntries.
    qsizetype count = 0;

    bool hasRow(qsizetype row) const { return row >= 0 && row < count; }
    // Row `row` (0 at the top) stands for entry newest - row.
    qsizetype entry(qsizetype row) const { return newest - row; }
    // The journal line the row shows; always inside the journal.
    qsizetype stampLine(qsizetype row) const { return 2 * entry(row); }
    // The journal line the row's hexagram number is read from. For the top row
    // of a journal with an unpaired last line it lies one past the end.
    qsizetype numberLine(qsizetype row) const { return stampLine(row) + 1; }
};

// The rows of a journal of `lineCount` lines.
JournalRows journalRows(qsizetype lineCount);

// The text of row `row`: the stamp line of its entry, exactly as stored.
const QString& journalRowText(const LineList& journal, const JournalRows& rows, qsizetype row);

// The texts of the rows, top first: the stamp lines of the listed entries,
// newest first, exactly as stored.
QStringList journalRowTexts(const LineList& journal, const JournalRows& rows);

// The hexagram number of a number line: decimal digits, optionally with blanks
// before and after, giving a number from 1 to 64. Any other text fails with
// "'text' is not a valid integer value".
int journalHexagramNumber(const QString& numberLine);
