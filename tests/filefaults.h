// File-system failures for the file tests, made so that root cannot override
// them. Where the test may mount (root with the right to make a mount
// namespace of its own, as in CI), its folder is a small tmpfs in a private
// mount namespace, so a full disk, a folder without room for a new file and a
// read-only file system are real. Elsewhere the same faults come from what any
// user can do: a file-size limit and permissions. Failures that no real file
// can be made to show come from a file layer whose calls fail on request.
#pragma once

#include "platform/fileio.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace scratch {

constexpr qint64 PageSize = 4096;

// True once this process has a mount namespace of its own to mount in; the
// mounts vanish with the process.
inline bool canMount() {
    static const bool ok = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A folder for one test: a tmpfs of `kib` KiB with at most 16 files where the
// process may mount, otherwise a temporary folder.
class Folder {
public:
    explicit Folder(int kib = 1024) {
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = QByteArray("size=") + QByteArray::number(kib) + "k,nr_inodes=16";
        m_mounted =
            canMount() && mount("scratch", where.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~Folder() {
        chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
        if (m_mounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // No new file can be made in the folder; the files in it stay writable.
    void forbidNewFiles() {
        if (!m_mounted) {
            chmod(QFile::encodeName(path()).constData(), 0500);
            return;
        }
        // Use up the file system's files.
        for (int i = 0; i < 64; ++i) {
            const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".inode%1").arg(i))),
                                  O_CREAT | O_EXCL | O_WRONLY, 0600);
            if (fd < 0)
                break;
            ::close(fd);
        }
    }

    // Nothing in the folder can be changed any more.
    void makeReadOnly() {
        const QByteArray where = QFile::encodeName(path());
        if (m_mounted) {
            mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
            return;
        }
        for (const QFileInfo& file : QDir(path()).entryInfoList(QDir::Files))
            chmod(QFile::encodeName(file.filePath()).constData(), 0400);
        chmod(where.constData(), 0500);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// While it lives, files in the folder can grow only to the end of their last
// 4 KiB page (`file` names the largest) and new files get no room at all: on
// the tmpfs a filler takes every free page, elsewhere a file-size limit for
// this process stands in for the full disk.
class DiskFull {
public:
    DiskFull(const Folder& folder, const QString& file) : m_filler(folder.filePath(".filler")) {
        if (folder.isMounted()) {
            const int fd = ::open(QFile::encodeName(m_filler), O_CREAT | O_WRONLY, 0600);
            const QByteArray block(int(PageSize), 'f');
            while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
            }
            ::close(fd);
            return;
        }
        m_limited = true;
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const qint64 size = QFileInfo(file).size();
        rlimit limit = m_previous;
        limit.rlim_cur = rlim_t((size + PageSize - 1) / PageSize * PageSize);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() { release(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // Makes room again.
    void release() {
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_previous);
            std::signal(SIGXFSZ, m_previousHandler);
            m_limited = false;
        }
        QFile::remove(m_filler);
    }

private:
    QString m_filler;
    bool m_limited = false;
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// Ends a wait on a named pipe that nothing else would end: if the test is
// still busy after a while, it opens the pipe's other end, writes a line and
// closes it. A reader that refuses pipes never meets it.
class PipeRelease {
public:
    explicit PipeRelease(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
              for (int i = 0; i < 300 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              while (!m_done) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      [[maybe_unused]] auto n = ::write(fd, "1\r\n", 3);
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~PipeRelease() {
        m_done = true;
        m_thread.join();
    }
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// The real file layer, except for the call told to fail.
class FailingOps : public fileio::Ops {
public:
    enum Fault { None, ShortWrite, Sync, Memory };
    Fault fault = None;

    // A short write takes the first few bytes, and the next write then fails
    // for want of room, as on a disk that fills up under the writer.
    ssize_t write(int fd, const char* data, size_t size) const override {
        if (fault != ShortWrite)
            return Ops::write(fd, data, size);
        if (m_wroteShort) {
            errno = ENOSPC;
            return -1;
        }
        m_wroteShort = true;
        return Ops::write(fd, data, std::min<size_t>(size, 6));
    }
    int sync(int fd) const override {
        if (fault != Sync)
            return Ops::sync(fd);
        errno = EIO;
        return -1;
    }
    void resize(QByteArray& buffer, qsizetype size) const override {
        if (fault == Memory)
            throw std::bad_alloc();
        Ops::resize(buffer, size);
    }
    void heal() {
        fault = None;
        m_wroteShort = false;
    }

private:
    mutable bool m_wroteShort = false;
};

} // namespace scratch
