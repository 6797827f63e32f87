// A list of text lines kept in memory and stored as a Windows-1251 text file,
// one entry a line.
//
// A list loaded from bytes keeps those bytes and where each line starts in
// them; a line becomes a string only when it is first asked for, and stays
// one from then on. Lines appended after a load are kept as strings after the
// loaded ones. So loading and saving a long file costs little more than
// reading and writing its bytes, and only the lines actually shown are ever
// converted.
//
// Reading a list may store the lines it converts, inside the list: one list
// must not be read from two threads at once. Copies are independent of one
// another in this (each converts for itself), and a copy is cheap: it shares
// the loaded bytes and the appended strings with the original.
#pragma once

#include "platform/fileio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class LineList {
public:
    // The most of a file a load reads: far more than any data file of the
    // program holds.
    static constexpr qint64 DataFileLimit = fileio::ReadLimit;

    LineList() = default;
    explicit LineList(QStringList lines) : m_added(std::move(lines)) {}
    // A copy starts with no converted line of its own.
    LineList(const LineList& other) : m_text(other.m_text), m_added(other.m_added) {}
    LineList& operator=(const LineList& other);
    LineList(LineList&&) noexcept = default;
    LineList& operator=(LineList&&) noexcept = default;
    ~LineList() = default;

    qsizetype count() const { return loadedCount() + m_added.size(); }
    bool isEmpty() const { return count() == 0; }

    // Checked access: an index outside the list fails with
    // "List index out of bounds (index)". The reference stays valid as long
    // as the list is not changed (reading other lines is no change).
    const QString& at(qsizetype index) const;

    void append(const QString& line) { m_added.append(line); }
    void clear();

    // Every line as a string: converts all the lines not converted yet.
    QStringList toStringList() const;
    void setLines(const QStringList& lines);

    // Replaces the list with the lines of Windows-1251 text, by the
    // line-splitting rule: CR LF, a lone CR and a lone LF each end a line; a
    // line end after the last line adds no entry; a zero byte ends the text.
    void setText(const QByteArray& bytes);

    // The lines from `from` to the end as they are saved: each in
    // Windows-1251 (a character the code page lacks as '?') ending with CR LF.
    // Loaded lines are copied as the bytes they were loaded from.
    QByteArray joinText(qsizetype from = 0) const;

    // True when `other` is this list, or a copy of it, and neither has been
    // changed since the copy was made: the lines are then the same.
    bool isSharedWith(const LineList& other) const;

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

private:
    // Loaded bytes and where their lines start; never changed once made, so
    // copies of a list share it.
    struct Text {
        QByteArray bytes;
        // The bytes before the first zero byte, the ones that hold lines.
        qsizetype used = 0;
        std::vector<qsizetype> starts;
        // True when the used bytes are already as a save writes them: every
        // line, the last one too, ends with CR LF.
        bool saved = true;
    };

    qsizetype loadedCount() const { return m_text ? qsizetype(m_text->starts.size()) : 0; }
    QByteArrayView loadedLine(qsizetype index) const;

    std::shared_ptr<const Text> m_text;
    // The loaded lines converted so far, by index; a null string is one not
    // converted yet. Sized to the loaded lines on the first read.
    mutable std::vector<QString> m_decoded;
    QStringList m_added;
};
