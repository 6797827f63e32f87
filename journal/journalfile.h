// Keeps the journal file "Log.txt" in step with the journal list, without
// ever destroying a journal that exists but could not be read.
#pragma once

#include "platform/linelist.h"

#include <QString>

class JournalFile {
public:
    explicit JournalFile(const QString& path = QString()) : m_path(path) {}

    void setPath(const QString& path) { m_path = path; }
    const QString& path() const { return m_path; }

    // Loads the journal into the list. When the file exists but cannot be
    // read, it is marked as not to be replaced and the error is rethrown; a
    // missing file is simply created by the first save.
    void load(LineList& list);

    // Writes the list to the file: the whole file is replaced when it was
    // loaded (or did not exist); otherwise the lines not yet written are
    // appended to it, each exactly once.
    void save(const LineList& list);

    bool replacesWholeFile() const { return m_replaceWhole; }

private:
    QString m_path;
    bool m_replaceWhole = true;
    qsizetype m_written = 0;
};
