// A list of text lines kept in memory and stored as a Windows-1251 text file,
// one entry a line.
#pragma once

#include <QString>
#include <QStringList>

class LineList {
public:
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
    // against the current directory. On failure the list is left as it was and
    // the error names the full path and the system's reason.
    void loadFromFile(const QString& fileName);

    // Writes every line with CR LF, replacing the whole file. The new content
    // is written beside the file and renamed over it, so a failure at any point
    // leaves the old file whole.
    void saveToFile(const QString& fileName) const;

    // Appends the lines from index `from` on to the end of an existing file,
    // each with CR LF; the lines already in the file are not touched.
    void appendToFile(const QString& fileName, qsizetype from) const;

    // The line-splitting rule: CR LF, a lone CR and a lone LF each end a line;
    // a line end after the last line adds no entry; a zero byte ends the text.
    static QStringList splitText(const QByteArray& bytes);
    static QByteArray joinText(const QStringList& lines, qsizetype from = 0);

private:
    QStringList m_lines;
};

// Full, native path of a bare or relative file name, as error messages show it.
QString fullPathOf(const QString& fileName);
