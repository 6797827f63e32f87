// Line lists: the Windows-1251 conversion, the splitting rule, atomic saving
// and the error texts.
#include "platform/cp1251.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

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

    void loadFailuresNameFullPathAndReason() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir("folder.dat");
        LineList list(QStringList{"kept"});
        const struct {
            const char* name;
            const char* reason;
        } cases[] = {{"missing.dat", "No such file or directory"},
                     {"folder.dat", "Is a directory"}};
        for (const auto& c : cases) {
            try {
                list.loadFromFile(c.name);
                QFAIL("no error");
            } catch (const VError& e) {
                QCOMPARE(e.text(), QStringLiteral("Cannot open file \"%1\". %2")
                                       .arg(dir.filePath(c.name), c.reason));
            }
            QCOMPARE(list.lines(), QStringList{"kept"});
        }
        QDir::setCurrent(previous);
    }

    void failedSaveLeavesOldFileWhole() {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        write(path, "old\r\n");
        chmod(QFile::encodeName(dir.path()).constData(), 0500);
        try {
            LineList(QStringList{"new"}).saveToFile(path);
            QFAIL("no error");
        } catch (const VError& e) {
            QVERIFY(e.text().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(path)));
        }
        chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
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

    void appendAddsOnlyTheNewLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        write(path, "old\r\n");
        LineList(QStringList{"a", "b", "c"}).appendToFile(path, 1);
        QCOMPARE(readAll(path), QByteArray("old\r\nb\r\nc\r\n"));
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
