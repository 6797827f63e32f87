// The journal file: a loaded journal is replaced whole; one that exists but
// could not be read is only ever appended to, each line exactly once.
#include "journal/journalfile.h"
#include "platform/verror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

class TestJournalFile : public QObject {
    Q_OBJECT
private slots:
    void loadedJournalIsReplacedWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        write(path, "01.01.2026  1:02:03\n5");
        JournalFile journal(path);
        LineList list;
        journal.load(list);
        QCOMPARE(list.count(), 2);
        list.append("02.01.2026  4:05:06");
        list.append("7");
        journal.save(list);
        journal.save(list);
        QCOMPARE(readAll(path),
                 QByteArray("01.01.2026  1:02:03\r\n5\r\n02.01.2026  4:05:06\r\n7\r\n"));
    }

    void missingJournalIsCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        JournalFile journal(path);
        LineList list;
        QVERIFY_THROWS_EXCEPTION(VError, journal.load(list));
        QVERIFY(journal.replacesWholeFile());
        list.append("a");
        list.append("1");
        journal.save(list);
        QCOMPARE(readAll(path), QByteArray("a\r\n1\r\n"));
    }

    void unreadableJournalIsAppendedToOnce() {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        write(path, "old\r\n1\r\n");
        chmod(QFile::encodeName(path).constData(), 0200);
        JournalFile journal(path);
        LineList list;
        QVERIFY_THROWS_EXCEPTION(VError, journal.load(list));
        QVERIFY(!journal.replacesWholeFile());
        list.append("new");
        list.append("2");
        journal.save(list);
        journal.save(list);
        list.append("newer");
        list.append("3");
        journal.save(list);
        chmod(QFile::encodeName(path).constData(), 0600);
        QCOMPARE(readAll(path), QByteArray("old\r\n1\r\nnew\r\n2\r\nnewer\r\n3\r\n"));
    }

    void directoryInPlaceOfJournalIsNeverTouched() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Log.txt");
        QDir(dir.path()).mkdir("Log.txt");
        JournalFile journal(path);
        LineList list;
        QVERIFY_THROWS_EXCEPTION(VError, journal.load(list));
        QVERIFY(!journal.replacesWholeFile());
        list.append("new");
        try {
            journal.save(list);
            QFAIL("no error");
        } catch (const VError& e) {
            QVERIFY(e.text().contains(path));
            QVERIFY(e.text().contains("Is a directory"));
            QVERIFY(e.text().contains(QStringLiteral("прежнее содержимое файла не тронуто")));
        }
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(TestJournalFile)
#include "tst_core_journalfile.moc"
