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
#include <vector>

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

    // The lines of a text, each converted when first read, by the rule: CR LF,
    // a lone CR and a lone LF each end a line; a line end after the last line
    // adds no entry; a zero byte ends the text.
    void lazyLinesFollowTheRule_data() {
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
        QTest::newRow("0x98 and high bytes, mixed ends, empty lines")
            << QByteArray("\x98\r\n\xC0\x98\xFF\n\n\r\x80\xBF")
            << QStringList{"\u0098", "А\u0098я", "", "", "Ђї"};
        QTest::newRow("zero byte after a whole line")
            << QByteArray("a\r\n\0b\r\n", 7) << QStringList{"a"};
        QTest::newRow("zero byte inside cr lf") << QByteArray("a\r\0\n", 4) << QStringList{"a"};
    }
    void lazyLinesFollowTheRule() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        LineList list;
        list.setText(bytes);
        QCOMPARE(list.count(), lines.size());
        // Read from the last line back; the lines read first are still right
        // once the others have been converted.
        std::vector<const QString*> read(size_t(lines.size()));
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            read[size_t(i)] = &list.at(i);
            QCOMPARE(*read[size_t(i)], lines.at(i));
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(*read[size_t(i)], lines.at(i));
            QCOMPARE(&list.at(i), read[size_t(i)]);
        }
        QCOMPARE(list.toStringList(), lines);
    }

    // Whatever the line ends of the text, the lines are saved in Windows-1251
    // with CR LF, from any line on, with lines appended after them.
    void savedTextHasCrLfEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QList<QByteArray> saved;
        for (const QString& line : lines)
            saved << cp1251::encode(line) + "\r\n";
        LineList list;
        list.setText(bytes);
        for (qsizetype from = 0; from <= lines.size(); ++from)
            QCOMPARE(list.joinText(from), saved.mid(from).join());
        list.append(QStringLiteral("Ян\u4E2D"));
        list.append(QString());
        QCOMPARE(list.joinText(), saved.join() + "\xDF\xED?\r\n\r\n");
        QCOMPARE(list.joinText(lines.size() + 1), QByteArray("\r\n"));
        QCOMPARE(list.at(lines.size()), QStringLiteral("Ян\u4E2D"));
    }
    void savedTextHasCrLfEnds_data() { lazyLinesFollowTheRule_data(); }

    // A copy shares the lines until one of the two changes; a change to one
    // leaves the other as it was.
    void copiesAreIndependent() {
        LineList original;
        original.setText("a\r\nb\n");
        const QString& first = original.at(0);
        LineList copy = original;
        QVERIFY(copy.isSharedWith(original));
        copy.append("c");
        QVERIFY(!copy.isSharedWith(original));
        QCOMPARE(copy.toStringList(), (QStringList{"a", "b", "c"}));
        QCOMPARE(original.joinText(), QByteArray("a\r\nb\r\n"));
        QCOMPARE(first, QStringLiteral("a"));

        copy = original;
        QVERIFY(copy.isSharedWith(original));
        original.append("d");
        QVERIFY(!copy.isSharedWith(original));
        copy.setText("x");
        QCOMPARE(original.toStringList(), (QStringList{"a", "b", "d"}));
        QCOMPARE(copy.toStringList(), QStringList{"x"});
    }

    void saveWritesCrLfAndLoadReadsItBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        LineList list(QStringList{"21.03.2004  9:05:07", "11", "", "\u0098x"});
        list.saveToFile(path);
        QCOMPARE(readAll(path), QByteArray("21.03.2004  9:05:07\r\n11\r\n\r\n\x98x\r\n"));
        LineList back;
        back.loadFromFile(path);
        QCOMPARE(back.toStringList(), list.toStringList());
    }

    // A loaded file is saved back as it was when its lines end with CR LF,
    // with CR LF ends when they do not; appended lines come after it.
    void loadedFileIsSavedWithCrLf_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray journal("01.02.2026  7:08:09\r\n64\r\n\xC0\xE1\x98\xFF\r\n");
        QTest::newRow("unchanged") << journal << QStringList() << journal;
        QTest::newRow("appended") << journal << QStringList{"02.02.2026  1:02:03", "7"}
                                  << journal + "02.02.2026  1:02:03\r\n7\r\n";
        QTest::newRow("other ends, none at the last line")
            << QByteArray("a\nb\r\n\r\xC0") << QStringList{"Я"}
            << QByteArray("a\r\nb\r\n\r\n\xC0\r\n\xDF\r\n");
    }
    void loadedFileIsSavedWithCrLf() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, appended);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        write(path, file);
        LineList list;
        list.loadFromFile(path);
        for (const QString& line : appended)
            list.append(line);
        list.saveToFile(path);
        QCOMPARE(readAll(path), saved);
    }

    void bareNamesResolveAgainstCurrentDirectory() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        LineList(QStringList{"x"}).saveToFile("bare.txt");
        LineList back;
        back.loadFromFile("bare.txt");
        QDir::setCurrent(previous);
        QCOMPARE(back.toStringList(), QStringList{"x"});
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
        QCOMPARE(list.toStringList(), QStringList{"kept"});
    }

    // A file longer than the limit gives the lines of its first part and says
    // so; one of exactly the limit is read whole.
    void longFileIsReadUpToTheLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath("orven.dat");
        scratch::writeAll(path, "a\r\nb\r\nc\r\nd\r\n");
        LineList list;
        list.loadFromFile(path, 12);
        QCOMPARE(list.toStringList(), (QStringList{"a", "b", "c", "d"}));
        try {
            list.loadFromFile(path, 7);
            QFAIL("no error");
        } catch (const VError& e) {
            QCOMPARE(e.text(), QStringLiteral("Файл «%1» длиннее 7 байт; из него прочитаны "
                                              "только первые 7 байт.")
                                   .arg(path));
        }
        QCOMPARE(list.toStringList(), (QStringList{"a", "b", "c"}));
        QCOMPARE(list.joinText(), QByteArray("a\r\nb\r\nc\r\n"));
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
                    fileio::replaceFile(path, list.joinText(), ops);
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
