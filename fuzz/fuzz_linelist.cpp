// The line-list loader on any bytes, through a real file with a read limit:
// each line, read one at a time in no particular order, against the splitting
// rule with the Windows-1251 conversion; the way back to bytes; lines appended
// after the load.
#include "fuzzcheck.h"
#include "platform/cp1251.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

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

// Each line in Windows-1251 with CR LF, as a save writes it.
QByteArray savedForm(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += cp1251::encode(line) + "\r\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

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
    const QByteArray read = bytes.left(qsizetype(limit));
    const QStringList lines = splitByBytes(read);
    FUZZ_CHECK(list.count() == lines.size());

    // Every other line from the last back, then all in order: a line read
    // earlier stays right, at the same place, while others are converted.
    std::vector<const QString*> seen(size_t(lines.size()), nullptr);
    for (qsizetype i = lines.size() - 1; i >= 0; i -= 2) {
        seen[size_t(i)] = &list.at(i);
        FUZZ_CHECK(*seen[size_t(i)] == lines.at(i));
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = list.at(i);
        FUZZ_CHECK(line == lines.at(i));
        FUZZ_CHECK(!seen[size_t(i)] || seen[size_t(i)] == &line);
    }

    // No line holds a line end or a zero, and every character came from a byte.
    qsizetype characters = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!line.contains(QChar(0)));
        characters += line.size();
    }
    const QByteArray text = beforeZero(read);
    FUZZ_CHECK(characters <= text.size());
    FUZZ_CHECK(lines.size() <= text.size());

    // Every byte value has a character of its own: decoding loses nothing.
    FUZZ_CHECK(cp1251::encode(cp1251::decode(text)) == text);
    FUZZ_CHECK(cp1251::decode(text).size() == text.size());

    // Saving writes each line with CR LF, from any line on; loading that
    // again gives the same lines.
    const QByteArray saved = list.joinText();
    FUZZ_CHECK(saved == savedForm(lines));
    FUZZ_CHECK(saved.size() == characters + 2 * lines.size());
    const qsizetype from = size > 1 ? qsizetype(data[1]) % (lines.size() + 1) : 0;
    FUZZ_CHECK(list.joinText(from) == savedForm(lines.mid(from)));
    LineList back;
    back.setText(saved);
    FUZZ_CHECK(back.toStringList() == lines);

    // Lines appended to a copy after the load: saved after the loaded ones,
    // with '?' for what the code page lacks; the list copied from is not
    // changed.
    LineList grown = list;
    FUZZ_CHECK(grown.isSharedWith(list));
    const QString added = QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 24)));
    grown.append(added);
    grown.append(lines.value(from));
    FUZZ_CHECK(!grown.isSharedWith(list));
    FUZZ_CHECK(grown.count() == lines.size() + 2);
    FUZZ_CHECK(grown.at(lines.size()) == added);
    const QByteArray tail = savedForm(QStringList{added, lines.value(from)});
    FUZZ_CHECK(grown.joinText() == saved + tail);
    FUZZ_CHECK(grown.joinText(from) == savedForm(lines.mid(from)) + tail);
    FUZZ_CHECK(list.count() == lines.size() && list.joinText() == saved);
    return 0;
}
