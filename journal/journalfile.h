// Keeps the journal file "Log.txt" in step with the journal list. The file is
// only ever added to: each save appends the lines that are new since the load
// or the last save, in one write at the end of the file, synced. So another
// copy of the program, or anything else that appends to the file, loses
// nothing, and a journal that could not be read whole is never overwritten.
#pragma once

#include "platform/fileio.h"
#include "platform/linelist.h"

#include <QString>
#include <algorithm>

class JournalFile {
public:
    explicit JournalFile(const QString& path = QString(),
                         const fileio::Ops& ops = fileio::systemOps())
        : m_path(path), m_ops(&ops) {}

    void setPath(const QString& path) { m_path = path; }
    const QString& path() const { return m_path; }

    // Loads the journal into the list. A file that cannot be opened, or is no
    // regular file, fails with "Cannot open file "FULLPATH". REASON" and leaves
    // the list as it was. A file that is read only in part (it holds a zero
    // byte, is longer than the read limit, or memory ran short) fills the list
    // with what was read, up to the first zero byte, and then fails with a
    // message that says what happened and that the file will not be
    // overwritten.
    void load(LineList& list);

    // Appends the lines added to the list since the load or the last save to
    // the file; with nothing new it does nothing. A file that has gone since
    // the load is made anew, holding the whole list when the journal was loaded
    // whole. On failure the file is as it was and the new lines are kept for
    // the next save; the message says so, with the system's reason.
    void save(const LineList& list);

    // True when the file was read to its end as a regular file without a zero
    // byte, or did not exist.
    bool loadedWhole() const { return m_whole; }

    // The lines of the list that are not yet in the file.
    qsizetype unsavedLines(const LineList& list) const {
        return std::max<qsizetype>(0, list.count() - m_written);
    }

private:
    QString m_path;
    const fileio::Ops* m_ops;
    bool m_whole = true;
    qsizetype m_written = 0;
};
