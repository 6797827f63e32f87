#include "fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fileio {

ssize_t Ops::write(int fd, const char* data, size_t size) const {
    return ::write(fd, data, size);
}

int Ops::sync(int fd) const {
    return ::fsync(fd);
}

void Ops::resize(QByteArray& buffer, qsizetype size) const {
    buffer.resize(size);
}

const Ops& systemOps() {
    static const Ops ops;
    return ops;
}

QString reasonOf(int code) {
    return qt_error_string(code);
}

} // namespace fileio

QString fullPathOf(const QString& fileName) {
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

namespace fileio {
namespace {

// How long an append waits for another writer of the journal, which holds
// the lock only for one write and its sync.
constexpr int LockWaitMs = 5000;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// An open file descriptor, closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release() { return std::exchange(m_fd, -1); }
    bool ok() const { return m_fd >= 0; }
    operator int() const { return m_fd; }

private:
    int m_fd;
};

int openRetrying(const QByteArray& path, int flags, mode_t mode = 0) {
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Why a file of this kind is not read or written as a data file.
QString kindReason(mode_t mode) {
    if (S_ISDIR(mode))
        return reasonOf(EISDIR);
    if (S_ISFIFO(mode))
        return QStringLiteral("Not a regular file but a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("Not a regular file but a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("Not a regular file but a socket");
    return QStringLiteral("Not a regular file");
}

int kindCode(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : 0;
}

FileError openFailure(const QString& path, const QString& reason, int code) {
    return FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fullPathOf(path), reason),
                     reason, code);
}

FileError createFailure(const QString& path, const QString& reason, int code) {
    return FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPathOf(path), reason),
                     reason, code);
}

// Reads into the buffer, again after an interruption; -1 with errno on failure.
ssize_t readSome(int fd, char* data, size_t size) {
    ssize_t n;
    do
        n = ::read(fd, data, size);
    while (n < 0 && errno == EINTR);
    return n;
}

// Writes all the bytes; 0 on success, otherwise the error number.
int writeAll(const Ops& ops, int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ops.write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        data += n;
        left -= size_t(n);
    }
    return 0;
}

int syncFile(const Ops& ops, int fd) {
    int result;
    do
        result = ops.sync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Makes a new or renamed entry of the folder last; a failure here loses no
// data of the file itself, so it is not reported.
void syncFolder(const QString& filePath) {
    const Fd dir(openRetrying(native(QFileInfo(filePath).absolutePath()), O_RDONLY | O_DIRECTORY));
    if (dir.ok())
        ::fsync(dir);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writers' lock, waiting a bounded time for another writer. A file
// system without such locks is written without one: each append is a single
// write at the end of the file all the same.
bool lockForWriting(int fd) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (waited >= LockWaitMs)
            return false;
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
}

} // namespace

ReadResult readFile(const QString& path, qint64 limit, const Ops& ops) {
    // A pipe or a device would make an ordinary open wait for a writer or a
    // carrier; opened without waiting, it is refused for its kind below.
    const Fd fd(openRetrying(native(path), O_RDONLY | O_NONBLOCK));
    if (!fd.ok()) {
        const int code = errno;
        throw openFailure(path, reasonOf(code), code);
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        throw openFailure(path, reasonOf(code), code);
    }
    if (!S_ISREG(info.st_mode))
        throw openFailure(path, kindReason(info.st_mode), kindCode(info.st_mode));

    ReadResult result;
    ops.resize(result.bytes, qsizetype(std::clamp<qint64>(info.st_size, 0, limit)));
    qsizetype used = 0;
    for (;;) {
        if (used < result.bytes.size()) {
            const ssize_t n =
                readSome(fd, result.bytes.data() + used, size_t(result.bytes.size() - used));
            if (n < 0) {
                const int code = errno;
                throw openFailure(path, reasonOf(code), code);
            }
            if (n == 0) {
                result.toEnd = true;
                break;
            }
            used += n;
            continue;
        }
        // The buffer is full: the file may have grown since it was measured,
        // or the limit is reached.
        char chunk[8192];
        const ssize_t n = readSome(fd, chunk, sizeof chunk);
        if (n < 0) {
            const int code = errno;
            throw openFailure(path, reasonOf(code), code);
        }
        if (n == 0) {
            result.toEnd = true;
            break;
        }
        const qsizetype take = qsizetype(std::min<qint64>(n, limit - used));
        if (take > 0) {
            const qint64 grown = std::max<qint64>(2 * qint64(used), used + take);
            ops.resize(result.bytes, qsizetype(std::min<qint64>(grown, limit)));
            std::copy_n(chunk, take, result.bytes.data() + used);
            used += take;
        }
        if (take < n)
            break;
    }
    result.bytes.truncate(used);
    return result;
}

void replaceFile(const QString& path, const QByteArray& bytes, const Ops& ops) {
    QString target = path;
    struct stat old;
    const bool exists = ::stat(native(path).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw createFailure(path, kindReason(old.st_mode), kindCode(old.st_mode));
    // A link is replaced at its target, so that the link stays.
    if (exists && !QFileInfo(path).canonicalFilePath().isEmpty())
        target = QFileInfo(path).canonicalFilePath();

    QString temp;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
        temp = target + QStringLiteral(".%1.new").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                      QLatin1Char('0'));
        fd.reset(openRetrying(native(temp), O_WRONLY | O_CREAT | O_EXCL,
                              exists ? (old.st_mode & 07777) : 0666));
        if (!fd.ok() && errno != EEXIST) {
            const int code = errno;
            throw createFailure(path, reasonOf(code), code);
        }
    }
    if (!fd.ok())
        throw createFailure(path, reasonOf(EEXIST), EEXIST);
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);

    int code = writeAll(ops, fd, bytes);
    if (code == 0)
        code = syncFile(ops, fd);
    if (code == 0 && ::close(fd.release()) != 0)
        code = errno;
    if (code == 0 && ::rename(native(temp).constData(), native(target).constData()) != 0)
        code = errno;
    if (code != 0) {
        fd.reset();
        ::unlink(native(temp).constData());
        throw createFailure(path, reasonOf(code), code);
    }
    syncFolder(target);
}

Appended appendToFile(const QString& path, const QByteArray& bytes, const QByteArray& newFileBytes,
                      const Ops& ops) {
    const QByteArray name = native(path);
    const auto failure = [&path](int code, const QString& reason = QString()) {
        return AppendError(createFailure(path, reason.isEmpty() ? reasonOf(code) : reason, code),
                           true);
    };
    // Another writer may remove or replace the file while this one waits for
    // the lock; then the file is opened anew, a bounded number of times.
    for (int attempt = 0;; ++attempt) {
        const bool mayRetry = attempt < 10;
        bool created = false;
        bool readable = true;
        Fd fd(openRetrying(name, O_RDWR | O_APPEND | O_NONBLOCK));
        if (!fd.ok() && errno == EACCES) {
            readable = false;
            fd.reset(openRetrying(name, O_WRONLY | O_APPEND | O_NONBLOCK));
        }
        if (!fd.ok() && errno == ENOENT) {
            fd.reset(openRetrying(name, O_RDWR | O_APPEND | O_NONBLOCK | O_CREAT | O_EXCL, 0666));
            created = fd.ok();
            if (!fd.ok() && errno == EEXIST && mayRetry)
                continue;
        }
        if (!fd.ok()) {
            const int code = errno;
            struct stat info;
            // A named pipe without a reader refuses a writer that will not wait.
            if (code == ENXIO && ::stat(name.constData(), &info) == 0)
                throw failure(kindCode(info.st_mode), kindReason(info.st_mode));
            throw failure(code);
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0)
            throw failure(errno);
        if (!S_ISREG(opened.st_mode))
            throw failure(kindCode(opened.st_mode), kindReason(opened.st_mode));
        if (!lockForWriting(fd))
            throw failure(EWOULDBLOCK, QStringLiteral("файл занят другой программой"));
        struct stat atPath;
        if (::stat(name.constData(), &atPath) != 0 || !sameFile(atPath, opened)) {
            if (mayRetry)
                continue;
            throw failure(ESTALE);
        }
        struct stat now;
        if (::fstat(fd, &now) != 0)
            throw failure(errno);
        const off_t oldSize = now.st_size;

        QByteArray out = created ? newFileBytes : bytes;
        if (!created && oldSize > 0 && readable) {
            char last = 0;
            if (::pread(fd, &last, 1, oldSize - 1) == 1 && last != '\n' && last != '\r')
                out.prepend("\r\n");
        }
        int code = writeAll(ops, fd, out);
        if (code == 0)
            code = syncFile(ops, fd);
        if (code != 0) {
            bool undone;
            if (created)
                undone = ::unlink(name.constData()) == 0;
            else
                undone = ::ftruncate(fd, oldSize) == 0;
            if (undone && !created)
                ::fsync(fd);
            throw AppendError(failure(code), undone);
        }
        if (created)
            syncFolder(path);
        return created ? Appended::AsNewFile : Appended::ToFile;
    }
}

} // namespace fileio
