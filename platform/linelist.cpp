#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

#include <cstring>

namespace {

QString sizeText(qint64 bytes) {
    constexpr qint64 MiB = 1024 * 1024;
    return bytes % MiB == 0 ? QStringLiteral("%1 МБ").arg(bytes / MiB)
                            : QStringLiteral("%1 байт").arg(bytes);
}

} // namespace

const QString& LineList::at(qsizetype index) const {
    if (index < 0 || index >= m_lines.size())
        throw listIndexError(index);
    return m_lines.at(index);
}

QStringList LineList::splitText(const QByteArray& bytes) {
    const char* const begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (const void* zero = std::memchr(begin, '\0', size_t(bytes.size())))
        end = static_cast<const char*>(zero);
    QStringList lines;
    const char* from = begin;
    for (const char* at = begin; at < end; ++at) {
        const char c = *at;
        if (c != '\r' && c != '\n')
            continue;
        lines.append(cp1251::decode(QByteArrayView(from, at)));
        if (c == '\r' && at + 1 < end && at[1] == '\n')
            ++at;
        from = at + 1;
    }
    if (from < end)
        lines.append(cp1251::decode(QByteArrayView(from, end)));
    return lines;
}

QByteArray LineList::joinText(const QStringList& lines, qsizetype from) {
    qsizetype size = 0;
    for (qsizetype i = from; i < lines.size(); ++i)
        size += lines.at(i).size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* to = out.data();
    for (qsizetype i = from; i < lines.size(); ++i) {
        to = cp1251::encodeInto(lines.at(i), to);
        *to++ = '\r';
        *to++ = '\n';
    }
    return out;
}

void LineList::loadFromFile(const QString& fileName, qint64 limit) {
    const fileio::ReadResult read = fileio::readFile(fileName, limit);
    m_lines = splitText(read.bytes);
    if (!read.toEnd)
        throw VError(QStringLiteral("Файл «%1» длиннее %2; из него прочитаны только первые %2.")
                         .arg(fullPathOf(fileName), sizeText(limit)));
}

void LineList::saveToFile(const QString& fileName) const {
    fileio::replaceFile(fileName, joinText(m_lines));
}
