// The file layer under the line lists and the journal. It talks to the system
// directly, so that every byte written is checked and synced before it counts,
// and so that nothing waits on a file that is not a regular one.
#pragma once

#include "platform/verror.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace fileio {

// The most of a data file that is read. The program's files are far smaller:
// 32,768 journal entries take about 1.2 MB.
inline constexpr qint64 ReadLimit = 64 * 1024 * 1024;

// A failure of the file layer. `text()` is the message as a line list reports
// it; `reason()` the system's wording alone; `code()` the system's error number
// (0 when the file was refused for being no regular file).
class FileError : public VError {
public:
    FileError(const QString& text, const QString& reason, int code)
        : VError(text), m_reason(reason), m_code(code) {}
    const QString& reason() const noexcept { return m_reason; }
    int code() const noexcept { return m_code; }

private:
    QString m_reason;
    int m_code;
};

class AppendError : public FileError {
public:
    AppendError(const FileError& error, bool undone) : FileError(error), m_undone(undone) {}
    // False when the file could not be cut back after a failed write, so that
    // its end may hold part of the bytes.
    bool undone() const noexcept { return m_undone; }

private:
    bool m_undone;
};

// The calls whose failures the callers have to survive. The file layer makes
// them through this interface, so that a test can make them fail where no real
// file can.
class Ops {
public:
    virtual ~Ops() = default;
    virtual ssize_t write(int fd, const char* data, size_t size) const;
    virtual int sync(int fd) const;
    // Resizes the read buffer; throws std::bad_alloc when memory runs short.
    virtual void resize(QByteArray& buffer, qsizetype size) const;
};

// The real calls.
const Ops& systemOps();

// The system's wording of an error number.
QString reasonOf(int code);

struct ReadResult {
    QByteArray bytes;
    // False when the file holds more than the limit and only the limit was read.
    bool toEnd = false;
};

// Reads the regular file at `path`, at most `limit` bytes. A file that cannot
// be opened or read, or is no regular file (a directory, a named pipe, a
// device), fails with "Cannot open file "FULLPATH". REASON"; opening never
// waits on a pipe or a device.
ReadResult readFile(const QString& path, qint64 limit = ReadLimit, const Ops& ops = systemOps());

// Writes the bytes to a new file beside `path`, syncs it and renames it over
// `path`. A failure at any step fails with "Cannot create file "FULLPATH".
// REASON", leaves the old file whole and no new file behind.
void replaceFile(const QString& path, const QByteArray& bytes, const Ops& ops = systemOps());

enum class Appended { ToFile, AsNewFile };

// Appends the bytes to the regular file at `path` in one write at its end,
// with a line end before them when the file's last byte is none, and syncs the
// file. Every writer of the program holds an exclusive lock on the file while
// it appends. When no file exists it is created holding `newFileBytes`.
// A failed or short write or a failed sync is undone by cutting the file back
// to its old size (a file made by the call is removed again) and fails with
// AppendError, which tells whether the undoing failed too.
Appended appendToFile(const QString& path, const QByteArray& bytes, const QByteArray& newFileBytes,
                      const Ops& ops = systemOps());

} // namespace fileio

// Full, native path of a bare or relative file name, as messages show it.
QString fullPathOf(const QString& fileName);
