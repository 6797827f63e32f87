/*
 * Hands each change of the lines to the journal file, which writes only lines not yet saved.
 */
#include "journal.h"

void Journal::open(const QString& path) {
    m_file.setPath(path);
    m_file.load(m_lines);
}

void Journal::append(const QString& stampLine, const QString& numberLine) {
    m_lines.append(stampLine);
    m_lines.append(numberLine);
    m_file.save(m_lines);
}

void Journal::save() {
    m_file.save(m_lines);
}
