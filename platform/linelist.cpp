#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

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
    qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        end = bytes.size();
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(cp1251::decode(bytes.mid(start, i - start)));
            if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < end)
        lines.append(cp1251::decode(bytes.mid(start, end - start)));
    return lines;
}

QByteArray LineList::joinText(const QStringList& lines, qsizetype from) {
    QByteArray out;
    for (qsizetype i = from; i < lines.size(); ++i) {
        out += cp1251::encode(lines.at(i));
        out += "\r\n";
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
