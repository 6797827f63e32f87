/*
 * Loads the journal file into a line list and later appends only the lines added since, keeping
 * two facts between the calls: how many list lines the file already holds and whether it was read
 * whole. load sets both; save uses the count to pick the new lines and the flag to choose what a
 * remade file gets. load turns the read problems it catches into a VError with a message built by
 * the helpers here, rethrowing a fileio::FileError unchanged, and save does the same for a
 * fileio::AppendError.
 */
#include "journalfile.h"

#include "platform/verror.h"

#include <cerrno>
#include <new>

namespace {

const QString KeptWhole = QStringLiteral(
    "Файл не будет перезаписан: новые гадания дописываются в его конец, а прежнее содержимое "
    "файла остается на месте.");

QString zeroByteText(const QString& path, qsizetype offset) {
    // offset is zero-based, so a zero in the first byte is reported as byte 1.
    return QStringLiteral("Журнал «%1», по-видимому, поврежден и прочитан не целиком: в нем "
                          "встретился нулевой байт (%2-й байт от начала файла), поэтому показаны "
                          "только записи до него. %3")
        .arg(fullPathOf(path))
        .arg(offset + 1)
        .arg(KeptWhole);
}

QString limitText(const QString& path) {
    return QStringLiteral("Журнал «%1» длиннее %2 МБ, и из него прочитаны только первые %2 МБ. %3")
        .arg(fullPathOf(path))
        .arg(fileio::ReadLimit / (1024 * 1024))
        .arg(KeptWhole);
}

QString unreadText(const QString& path, const QString& reason) {
    return QStringLiteral("Журнал «%1» не удалось прочитать: %2. %3")
        .arg(fullPathOf(path), reason, KeptWhole);
}

QString notWrittenText(const QString& path, const fileio::AppendError& error) {
    QString text = QStringLiteral("Гадание не записано в журнал «%1»: %2. Всё, что не попало в "
                                  "журнал, хранится в памяти программы и будет дописано при "
                                  "следующем гадании или при закрытии программы")
                       .arg(fullPathOf(path), error.reason());
    if (error.undone())
        return text + QStringLiteral("; прежнее содержимое файла не тронуто.");
    return text + QStringLiteral(". Конец файла не удалось вернуть в прежний вид: в нем может "
                                 "остаться неполная запись.");
}

} // namespace

void JournalFile::load(LineList& list) {
    try {
        const fileio::ReadResult read = fileio::readFile(m_path, fileio::ReadLimit, *m_ops);
        const qsizetype zero = read.bytes.indexOf('\0');
        list.setText(read.bytes);
        m_written = list.count();
        // Set before either throw, so save still knows whether the file may be remade with the
        // whole list.
        m_whole = read.toEnd && zero < 0;
        if (zero >= 0)
            throw VError(zeroByteText(m_path, zero));
        if (!read.toEnd)
            throw VError(limitText(m_path));
    } catch (const fileio::FileError& e) {
        // Only a journal that does not exist has nothing to protect.
        m_whole = e.code() == ENOENT;
        // With nothing counted as written, the next save appends the whole list.
        m_written = 0;
        throw;
    } catch (const VError&) {
        throw;
    } catch (const std::bad_alloc&) {
        m_whole = false;
        m_written = 0;
        throw VError(unreadText(m_path, QStringLiteral("не хватило памяти")));
    } catch (const std::exception& e) {
        m_whole = false;
        m_written = 0;
        throw VError(unreadText(m_path, QString::fromLocal8Bit(e.what())));
    }
}

void JournalFile::save(const LineList& list) {
    if (list.count() <= m_written)
        return;
    const QByteArray added = list.joinText(m_written);
    try {
        fileio::appendToFile(m_path, added, m_whole ? list.joinText() : added, *m_ops);
    } catch (const fileio::AppendError& e) {
        throw VError(notWrittenText(m_path, e));
    }
    // Advanced only after a successful append, so lines that failed stay for the next save.
    m_written = list.count();
}
