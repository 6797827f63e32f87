// Line lists: the Windows-1251 conversion, the splitting rule, atomic saving
// on the real file layer, files of the wrong kind or size, and the error texts.
#include "filefaults.h"
#include "platform/cp1251.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>
#include <optional>

class TestLineList : public QObject {
    Q_OBJECT

private:
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void decodeMatchesIconvByteByByte() {
        iconv_t cd = iconv_open("UTF-16LE", "CP1251");
        QVERIFY(cd != iconv_t(-1));
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char out[8] = {};
            char* inp = &in;
            char* outp = out;
            size_t inLeft = 1, outLeft = sizeof out;
            const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
            const QString ours = cp1251::decode(QByteArray(1, in));
            if (r == size_t(-1)) {
                // Only 0x98 is undefined; we keep it as U+0098 so it survives a round trip.
                QCOMPARE(b, 0x98);
                QCOMPARE(ours, QString(QChar(0x98)));
            } else {
                const char16_t expected = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
                QCOMPARE(ours.at(0).unicode(), expected);
            }
            QCOMPARE(cp1251::encode(ours), QByteArray(1, in));
        }
        iconv_close(cd);
    }

    void encodeReplacesWhatTheCodePageLacks() {
        QCOMPARE(cp1251::encode(QStringLiteral("Ян\u4E2D€")), QByteArray("\xDF\xED?\x88"));
        QVERIFY(cp1251::canEncode(QStringLiteral("Инь «Книга» — …")));
        QVERIFY(!cp1251::canEncode(QStringLiteral("\u4E2D")));
    }

    void splitText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one line, no end") << QByteArray("a") << QStringList{"a"};
        QTest::newRow("line end after last adds nothing")
            << QByteArray("a\r\n") << QStringList{"a"};
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone lf") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("lone cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty line in middle")
            << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("zero byte ends text")
            << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
        QTest::newRow("zero byte first") << QByteArray("\0a", 2) << QStringList();
        QTest::newRow("cyrillic") << QByteArray("\xDF\xED\r\n\xC8\xED\xFC")
                                  << QStringList{"Ян", "Инь"};
        // Long lines are searched for their ends eight bytes at a time: ends
        // on either side of such a block, and bytes that differ from a line
        // end in one bit only.
        QTest::newRow("ends at block edges")
            << QByteArray("0123456\r\n9abcdef\n0123456789abcde\r0123456789abcdef")
            << QStringList{"0123456", "9abcdef", "0123456789abcde", "0123456789abcdef"};
        QTest::newRow("near line ends")
            << QByteArray("\x8A\x8D\x0B\x0C\x09\x1A\x1D\x4A\x4D\x8A\x8D\x0B\r\nz")
            << QStringList{QString::fromUtf16(u"\u0409\u040C\v\f\t\x1A\x1DJM\u0409\u040C\v"), "z"};
    }
    void splitText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(LineList::splitText(bytes), lines);
    }

    void saveWritesCrLfAndLoadReadsItBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        LineList list(QStringList{"21.03.2004  9:05:07", "11", "", "\u0098x"});
        list.saveToFile(path);
        QCOMPARE(readAll(path), QByteArray("21.03.2004  9:05:07\r\n11\r\n\r\n\x98x\r\n"));
        LineList back;
        back.loadFromFile(path);
        QCOMPARE(back.lines(), list.lines());
    }

    void unchangedFileIsWrittenBackByteForByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        const QByteArray bytes("01.02.2026  7:08:09\r\n64\r\n\xC0\xE1\x98\xFF\r\n");
        write(path, bytes);
        LineList list;
        list.loadFromFile(path);
        list.saveToFile(path);
        QCOMPARE(readAll(path), bytes);
    }

    void bareNamesResolveAgainstCurrentDirectory() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        LineList(QStringList{"x"}).saveToFile("bare.txt");
        LineList back;
        back.loadFromFile("bare.txt");
        QDir::setCurrent(previous);
        QCOMPARE(back.lines(), QStringList{"x"});
        QVERIFY(QFile::exists(dir.filePath("bare.txt")));
    }

    // Nothing blocks on a pipe or reads a device without end; the list stays.
    void loadFailuresNameFullPathAndReason_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.dat"
                                 << "No such file or directory";
        QTest::newRow("folder") << "folder.dat"
                                << "Is a directory";
        QTest::newRow("named pipe") << "pipe.dat"
                                    << "Not a regular file but a named pipe";
        QTest::newRow("link to /dev/zero") << "zero.dat"
                                           << "Not a regular file but a device";
        QTest::newRow("parent is a file") << "file.dat/sleep.dat"
                                          << "Not a directory";
    }
    void loadFailuresNameFullPathAndReason() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir("folder.dat");
        ::mkfifo("pipe.dat", 0600);
        QFile::link("/dev/zero", "zero.dat");
        scratch::writeAll("file.dat", "x\r\n");
        LineList list(QStringList{"kept"});
        QString error;
        {
            const scratch::PipeRelease release(dir.filePath("pipe.dat"));
            try {
                list.loadFromFile(name);
            } catch (const VError& e) {
                error = e.text();
            }
        }
        QDir::setCurrent(previous);
        QCOMPARE(error,
                 QStringLiteral("Cannot open file \"%1\". %2").arg(dir.filePath(name), reason));
        QCOMPARE(list.lines(), QStringList{"kept"});
    }

    // A file longer than the limit gives the lines of its first part and says
    // so; one of exactly the limit is read whole.
    void longFileIsReadUpToTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath("orven.dat");
        scratch::writeAll(path, "a\r\nb\r\nc\r\nd\r\n");
        LineList list;
        list.loadFromFile(path, 12);
        QCOMPARE(list.lines(), (QStringList{"a", "b", "c", "d"}));
        try {
            list.loadFromFile(path, 7);
            QFAIL("no error");
        } catch (const VError& e) {
            QCOMPARE(e.text(), QStringLiteral("Файл «%1» длиннее 7 байт; из него прочитаны "
                                              "только первые 7 байт.")
                                   .arg(path));
        }
        QCOMPARE(list.lines(), (QStringList{"a", "b", "c"}));
    }

    // A full disk, a short write, a failed sync and a folder that cannot be
    // made: the old file keeps every byte, no new file is left behind, and the
    // failure names the file and the system's reason.
    void failedSaveLeavesOldFileWhole_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << int(scratch::FailingOps::None) << "Log.txt" << QString();
        QTest::newRow("short write") << int(scratch::FailingOps::ShortWrite) << "Log.txt"
                                     << "No space left on device";
        QTest::newRow("sync fails") << int(scratch::FailingOps::Sync) << "Log.txt"
                                    << "Input/output error";
        QTest::newRow("parent is a file") << int(scratch::FailingOps::None) << "Log.txt/Log.txt"
                                          << "Not a directory";
    }
    void failedSaveLeavesOldFileWhole() {
        QFETCH(int, fault);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        scratch::Folder dir(64);
        const QString path = dir.filePath(name);
        // Ten bytes short of a page: one more line does not fit.
        QByteArray old;
        while (old.size() < 4086 - 22)
            old += "13.12.2026  02:49:42\r\n";
        old += QByteArray(4086 - old.size() - 2, '7') + "\r\n";
        scratch::writeAll(dir.filePath("Log.txt"), old);
        LineList list;
        list.loadFromFile(dir.filePath("Log.txt"));
        list.append("14.12.2026  10:00:00");
        scratch::FailingOps ops;
        ops.fault = scratch::FailingOps::Fault(fault);
        QString error;
        {
            std::optional<scratch::DiskFull> full;
            if (reason.isEmpty())
                full.emplace(dir, dir.filePath("Log.txt"));
            try {
                if (ops.fault == scratch::FailingOps::None)
                    list.saveToFile(path);
                else
                    fileio::replaceFile(path, LineList::joinText(list.lines()), ops);
            } catch (const VError& e) {
                error = e.text();
            }
        }
        QVERIFY2(
            error.startsWith(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason)),
            qPrintable(error));
        QCOMPARE(scratch::readAll(dir.filePath("Log.txt")), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Log.txt"});
    }

    void saveOverDirectoryFails() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("Log.txt");
        try {
            LineList(QStringList{"x"}).saveToFile(dir.filePath("Log.txt"));
            QFAIL("no error");
        } catch (const VError& e) {
            QCOMPARE(e.text(), QStringLiteral("Cannot create file \"%1\". Is a directory")
                                   .arg(dir.filePath("Log.txt")));
        }
    }

    void checkedAccess() {
        LineList list(QStringList{"a", "b"});
        QCOMPARE(list.at(1), QStringLiteral("b"));
        for (qsizetype i : {qsizetype(-1), qsizetype(2), qsizetype(63)}) {
            try {
                list.at(i);
                QFAIL("no error");
            } catch (const VError& e) {
                QCOMPARE(e.text(), QStringLiteral("List index out of bounds (%1)").arg(i));
            }
        }
    }

    void errorBoxFullStopRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "List index out of bounds (63"
                                << "List index out of bounds (63.";
        QTest::newRow("paren") << "List index out of bounds (63)"
                               << "List index out of bounds (63)";
        QTest::newRow("digit") << "abc 5"
                               << "abc 5.";
        QTest::newRow("cyrillic") << "Нет файла"
                                  << "Нет файла.";
        QTest::newRow("bang") << "Ошибка!"
                              << "Ошибка!";
        QTest::newRow("stop") << "Done."
                              << "Done.";
        QTest::newRow("quote") << "'abc' is not a valid integer value"
                               << "'abc' is not a valid integer value.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxFullStopRule() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestLineList)
#include "tst_core_linelist.moc"
