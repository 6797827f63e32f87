// A line list of 100,000 lines loaded from and saved to a Windows-1251 file,
// against reading and writing the same bytes with the plain system calls and
// the same care (a new file beside the old one, synced, renamed over it).
// Runs the two in turn and prints the medians and the median of the ratios,
// then what reading every loaded line once adds.
// The lines are journal entries and text lines like the interpretations', most
// of them Cyrillic with some quotation marks and dashes.
//
//   bench_linelist [RUNS] [FOLDER]
#include "platform/linelist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Lines = 100000;

// Journal entries and interpretation-like text lines, most of them Cyrillic.
QStringList sampleLines() {
    const QStringList words = {
        QStringLiteral("Небо"),       QStringLiteral("над"),     QStringLiteral("горой,"),
        QStringLiteral("вода"),       QStringLiteral("уходит"),  QStringLiteral("в"),
        QStringLiteral("землю;"),     QStringLiteral("мудрый"),  QStringLiteral("ждет"),
        QStringLiteral("перемен"),    QStringLiteral("и"),       QStringLiteral("не"),
        QStringLiteral("торопится."), QStringLiteral("«Книга»"), QStringLiteral("—"),
    };
    QStringList lines;
    lines.reserve(Lines);
    for (int i = 0; i < Lines; ++i) {
        switch (i % 4) {
        case 0:
            lines << QStringLiteral("%1.%2.2026  %3:%4:07")
                         .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 12 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 24)
                         .arg(i % 60, 2, 10, QChar(u'0'));
            break;
        case 1:
            lines << QString::number(i % 64 + 1);
            break;
        default: {
            QStringList line;
            for (int w = 0; w < 4 + i % 9; ++w)
                line << words.at((i * 7 + w * 3) % words.size());
            lines << line.join(QLatin1Char(' '));
        }
        }
    }
    return lines;
}

double ms(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QByteArray readBytes(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QByteArray bytes(lseek(fd, 0, SEEK_END), Qt::Uninitialized);
    qsizetype used = 0;
    while (used < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + used, size_t(bytes.size() - used), used);
        if (n <= 0)
            break;
        used += n;
    }
    ::close(fd);
    return bytes;
}

void writeBytes(const QByteArray& path, const QByteArray& bytes) {
    const QByteArray temp = path + ".new";
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0)
            break;
        data += n;
        left -= size_t(n);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.constData(), path.constData());
    const int dir = ::open(QFile::encodeName(QFileInfo(QString::fromLocal8Bit(path)).path()),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// What any list of one string a line pays at least: the lines cut at their
// line feeds and widened to strings with no conversion at all.
QStringList stringsOnly(const QByteArray& bytes) {
    QStringList lines;
    lines.reserve(Lines + 1);
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        if (!lf)
            lf = end;
        lines.append(QString::fromLatin1(at, lf - at - (lf > at && lf[-1] == '\r')));
        at = lf + 1;
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // A folder of its own under the one given, or under the temporary folder.
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/linelist")
                               : QDir::tempPath() + QStringLiteral("/linelist"));
    const QString listPath = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray plainPath = QFile::encodeName(dir.filePath(QStringLiteral("plain.txt")));
    LineList(sampleLines()).saveToFile(listPath);
    QFile::copy(listPath, QString::fromLocal8Bit(plainPath));
    const qint64 size = QFileInfo(listPath).size();

    std::vector<double> list, plain, ratio, load, save, floor;
    // Each run loads into a list of its own; all are kept to the end, so that
    // freeing one is not counted in the next.
    std::vector<LineList> loaded(static_cast<size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        LineList& lines = loaded[size_t(run)];
        const double l = ms([&] { lines.loadFromFile(listPath); });
        const double s = ms([&] { lines.saveToFile(listPath); });
        QByteArray bytes;
        const double p =
            ms([&] { bytes = readBytes(plainPath); }) + ms([&] { writeBytes(plainPath, bytes); });
        if (lines.count() != Lines || bytes.size() != size)
            return 1;
        // Kept with the loaded lists, for the same reason.
        static std::vector<QStringList> widened;
        floor.push_back(ms([&] { widened.push_back(stringsOnly(bytes)); }));
        load.push_back(l);
        save.push_back(s);
        list.push_back(l + s);
        plain.push_back(p);
        ratio.push_back((l + s) / p);
    }
    std::printf("%-34s %9.1f ms   baseline %9.1f ms   ratio %5.2f (goal 2; load %.1f ms, save "
                "%.1f ms; %d lines, %.1f MB, %d runs)\n",
                "line list load + save", median(list), median(plain), median(ratio), median(load),
                median(save), Lines, double(size) / 1e6, runs);
    std::printf("%-34s %9.1f ms   (one string a line, no conversion: the least a load takes)\n",
                "  the lines as strings alone", median(floor));
    // A loaded line is converted when it is first read: what reading every
    // line once costs on top of the load.
    std::vector<double> firstRead;
    for (const LineList& lines : loaded)
        firstRead.push_back(ms([&] {
            for (qsizetype i = 0; i < lines.count(); ++i)
                lines.at(i);
        }));
    std::printf("%-34s %9.1f ms   (after a load, once)\n", "  every line read", median(firstRead));
    return 0;
}
