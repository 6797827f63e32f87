#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

#include <algorithm>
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

namespace {

// The first CR or LF in [at, end), or end. Eight bytes at a time are tested
// for either at once.
const char* nextLineEnd(const char* at, const char* end) {
    constexpr quint64 Ones = 0x0101010101010101ULL;
    constexpr quint64 Highs = 0x8080808080808080ULL;
    while (end - at >= 8) {
        quint64 v;
        std::memcpy(&v, at, sizeof v);
        const quint64 lf = v ^ (Ones * '\n');
        const quint64 cr = v ^ (Ones * '\r');
        if ((((lf - Ones) & ~lf) | ((cr - Ones) & ~cr)) & Highs)
            break;
        at += 8;
    }
    while (at < end && *at != '\r' && *at != '\n')
        ++at;
    return at;
}

} // namespace

QStringList LineList::splitText(const QByteArray& bytes) {
    const char* const begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (const void* zero = std::memchr(begin, '\0', size_t(bytes.size())))
        end = static_cast<const char*>(zero);
    QStringList lines;
    // Room for a line per line feed, the usual line end.
    lines.reserve(std::count(begin, end, '\n') + 1);
    const char* from = begin;
    while (from < end) {
        const char* at = nextLineEnd(from, end);
        lines.append(cp1251::decode(QByteArrayView(from, at)));
        if (at == end)
            break;
        if (*at == '\r' && at + 1 < end && at[1] == '\n')
            ++at;
        from = at + 1;
    }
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
