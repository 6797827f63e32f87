#include "journalfile.h"

#include "platform/verror.h"

#include <QFileInfo>

void JournalFile::load(LineList& list) {
    try {
        list.loadFromFile(m_path);
        m_replaceWhole = true;
        m_written = list.count();
    } catch (const VError&) {
        m_replaceWhole = !QFileInfo::exists(m_path);
        m_written = 0;
        throw;
    }
}

void JournalFile::save(const LineList& list) {
    if (m_replaceWhole) {
        list.saveToFile(m_path);
        m_written = list.count();
        return;
    }
    if (m_written >= list.count())
        return;
    try {
        list.appendToFile(m_path, m_written);
    } catch (const VError& e) {
        throw VError(QStringLiteral("Журнал «%1» не удалось прочитать при запуске, и новые записи "
                                    "не удалось к нему дописать; прежнее содержимое файла не "
                                    "тронуто.\n%2")
                         .arg(fullPathOf(m_path), e.text()));
    }
    m_written = list.count();
}
