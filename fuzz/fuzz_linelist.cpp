// The line-list loader on any bytes: the splitting rule with the Windows-1251
// conversion, the way back to bytes, and a load through a real file with a
// read limit.
#include "fuzzcheck.h"
#include "platform/cp1251.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A file in memory that the loader opens by its path, as it opens any file.
struct MemoryFile {
    int fd = ::memfd_create("fuzz_linelist", 0);
    QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    void fill(const uint8_t* data, size_t size) const {
        FUZZ_CHECK(::ftruncate(fd, 0) == 0);
        FUZZ_CHECK(::pwrite(fd, data, size, 0) == ssize_t(size));
    }
};

// The splitting rule, one byte at a time.
QStringList splitByBytes(const QByteArray& bytes) {
    QStringList lines;
    QByteArray line;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << cp1251::decode(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines << cp1251::decode(line);
    return lines;
}

QByteArray beforeZero(const QByteArray& bytes) {
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = LineList::splitText(bytes);
    FUZZ_CHECK(lines == splitByBytes(bytes));

    // No line holds a line end or a zero, and every character came from a byte.
    qsizetype characters = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!line.contains(QChar(0)));
        characters += line.size();
    }
    const QByteArray text = beforeZero(bytes);
    FUZZ_CHECK(characters <= text.size());
    FUZZ_CHECK(lines.size() <= text.size());

    // Every byte value has a character of its own: decoding loses nothing.
    FUZZ_CHECK(cp1251::encode(cp1251::decode(text)) == text);
    FUZZ_CHECK(cp1251::decode(text).size() == text.size());

    // Saving the lines and loading them again gives the same lines.
    const QByteArray saved = LineList::joinText(lines);
    FUZZ_CHECK(LineList::splitText(saved) == lines);
    FUZZ_CHECK(saved.size() == characters + 2 * lines.size());

    // The load through a file: the whole file, or the lines of the first
    // `limit` bytes with a failure that says so.
    static const MemoryFile file;
    file.fill(data, size);
    const qint64 limit = size > 0 && data[0] % 4 == 0 ? qint64(data[0]) : qint64(size);
    LineList list(QStringList{QStringLiteral("before")});
    bool failed = false;
    try {
        list.loadFromFile(file.path, limit);
    } catch (const VError&) {
        failed = true;
    }
    FUZZ_CHECK(failed == (qint64(size) > limit));
    FUZZ_CHECK(list.lines() == LineList::splitText(bytes.left(qsizetype(limit))));
    return 0;
}
