// A list of text lines kept in memory and stored as a Windows-1251 text file,
// one entry a line.
#pragma once

#include "platform/fileio.h"

#include <QString>
#include <QStringList>

class LineList {
public:
    // The most of a file a load reads: far more than any data file of the
    // program holds.
    static constexpr qint64 DataFileLimit = fileio::ReadLimit;

    LineList() = default;
    explicit LineList(QStringList lines) : m_lines(std::move(lines)) {}

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Checked access: an index outside the list fails with
    // "List index out of bounds (index)".
    const QString& at(qsizetype index) const;

    void append(const QString& line) { m_lines.append(line); }
    void clear() { m_lines.clear(); }
    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }

    // Replaces the list with the lines of the file. A bare name resolves
    // against the current directory. A file that cannot be opened, or is no
    // regular file, fails with "Cannot open file "FULLPATH". REASON" and leaves
    // the list as it was. Of a file longer than `limit` bytes the list takes
    // the lines of the first `limit` bytes and the load then fails with a
    // message that says so.
    void loadFromFile(const QString& fileName, qint64 limit = DataFileLimit);

    // Writes every line with CR LF, replacing the whole file. The new content
    // is written beside the file, synced and renamed over it, so a failure at
    // any point leaves the old file whole; it fails with "Cannot create file
    // "FULLPATH". REASON".
    void saveToFile(const QString& fileName) const;

    // The line-splitting rule: CR LF, a lone CR and a lone LF each end a line;
    // a line end after the last line adds no entry; a zero byte ends the text.
    static QStringList splitText(const QByteArray& bytes);
    static QByteArray joinText(const QStringList& lines, qsizetype from = 0);

private:
    QStringList m_lines;
};
