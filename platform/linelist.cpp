#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

VError openError(const QString& fileName, const QString& reason) {
    return VError(QStringLiteral("Cannot open file \"%1\". %2").arg(fullPathOf(fileName), reason));
}

VError createError(const QString& fileName, const QString& reason) {
    return VError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(fullPathOf(fileName), reason));
}

} // namespace

QString fullPathOf(const QString& fileName) {
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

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

void LineList::loadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (QFileInfo(fileName).isDir())
        throw openError(fileName, QStringLiteral("Is a directory"));
    if (!file.open(QIODevice::ReadOnly))
        throw openError(fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw openError(fileName, file.errorString());
    m_lines = splitText(bytes);
}

void LineList::saveToFile(const QString& fileName) const {
    if (QFileInfo(fileName).isDir())
        throw createError(fileName, QStringLiteral("Is a directory"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw createError(fileName, file.errorString());
    const QByteArray bytes = joinText(m_lines);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw createError(fileName, file.errorString());
}

void LineList::appendToFile(const QString& fileName, qsizetype from) const {
    if (QFileInfo(fileName).isDir())
        throw createError(fileName, QStringLiteral("Is a directory"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw createError(fileName, file.errorString());
    const QByteArray bytes = joinText(m_lines, from);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw createError(fileName, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw createError(fileName, file.errorString());
}
