// The journal of castings: its lines in memory, oldest first, and the file
// "Log.txt" kept in step with them. One journal lives for the whole run; the
// main window opens and closes it, the result window appends to it and the
// journal window reads it.
#pragma once

#include "journal/journalfile.h"
#include "platform/linelist.h"

class Journal {
public:
    // The journal's lines: two per casting, a stamp line and a number line.
    const LineList& lines() const { return m_lines; }

    // Loads the journal from the file at `path`. A failure is reported by the
    // error it throws; the journal then starts with what could be read and the
    // file is protected from being replaced.
    void open(const QString& path);

    // Appends one entry and writes it to the file at once. The entry stays in
    // the journal even when the file cannot be written now (the error says
    // so); it is written with a later entry or at the end of the run.
    void append(const QString& stampLine, const QString& numberLine);

    // Writes to the file whatever is not there yet.
    void save();

private:
    LineList m_lines;
    JournalFile m_file;
};
