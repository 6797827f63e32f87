// The journal file on the real file layer: it is only ever appended to, one
// whole entry at a time; a failed append is undone, reported and written
// later; a journal read only in part is never overwritten; two writers lose
// nothing; files of the wrong kind neither hang nor get touched; and a writer
// killed at any moment leaves every entry it reported whole.
#include "filefaults.h"
#include "journal/journalfile.h"
#include "platform/verror.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

using scratch::readAll;
using scratch::writeAll;

namespace {

const QString Stamp = QStringLiteral("13.12.2026  02:49:42");

// Journal entry k as the program writes it; each entry takes 25 bytes.
QByteArray entry(int k) {
    const QString stamp =
        QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(k).toString("dd.MM.yyyy  hh:mm:ss");
    return stamp.toLatin1() + "\r\n" + QByteArray::number(k % 9 + 1) + "\r\n";
}

QByteArray entries(int from, int count) {
    QByteArray bytes;
    for (int k = from; k < from + count; ++k)
        bytes += entry(k);
    return bytes;
}

// Adds a casting to the list as the main window does.
void cast(LineList& list, const QString& stamp = Stamp, const QString& number = "5") {
    list.append(stamp);
    list.append(number);
}

const QByteArray CastBytes = Stamp.toLatin1() + "\r\n5\r\n";

// The text of the error the call fails with; empty when it does not fail.
template <typename Call> QString errorOf(Call call) {
    try {
        call();
    } catch (const VError& e) {
        return e.text();
    }
    return QString();
}

struct stat statOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

class TestJournalFile : public QObject {
    Q_OBJECT
private slots:
    // Odd line ends and a last line without its line end stay as they are; the
    // new entry starts on a line of its own.
    void loadedJournalIsAppendedTo() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        const QByteArray old("01.01.2026  1:02:03\n5");
        writeAll(path, old);
        JournalFile journal(path);
        LineList list;
        journal.load(list);
        QVERIFY(journal.loadedWhole());
        QCOMPARE(list.count(), 2);
        const ino_t inode = statOf(path).st_ino;
        cast(list);
        journal.save(list);
        journal.save(list);
        QCOMPARE(readAll(path), old + "\r\n" + CastBytes);
        QCOMPARE(statOf(path).st_ino, inode);
        QCOMPARE(journal.unsavedLines(list), 0);
    }

    void missingJournalIsCreated() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        JournalFile journal(path);
        LineList list;
        QCOMPARE(errorOf([&] { journal.load(list); }),
                 QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
        QVERIFY(journal.loadedWhole());
        cast(list);
        journal.save(list);
        QCOMPARE(readAll(path), CastBytes);
    }

    // Deleted during the run, a journal that was loaded whole comes back whole.
    void journalRemovedDuringRunIsWrittenAnewWhole() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, entries(0, 3));
        JournalFile journal(path);
        LineList list;
        journal.load(list);
        QFile::remove(path);
        cast(list);
        journal.save(list);
        QCOMPARE(readAll(path), entries(0, 3) + CastBytes);
    }

    // A full disk, a short write and a failed sync: the file keeps every byte
    // it had and no part of the entry, the user is told, and the entry is
    // written whole by the next save once the fault is gone. The same holds
    // for a journal that was read only in part.
    void failedAppendIsUndoneAndWrittenLater_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("zeroByte");
        // 163 entries end 21 bytes short of a page: a new entry does not fit.
        QTest::newRow("full disk") << int(scratch::FailingOps::None) << false;
        QTest::newRow("full disk, partly read") << int(scratch::FailingOps::None) << true;
        QTest::newRow("short write") << int(scratch::FailingOps::ShortWrite) << false;
        QTest::newRow("sync fails") << int(scratch::FailingOps::Sync) << false;
    }
    void failedAppendIsUndoneAndWrittenLater() {
        QFETCH(int, fault);
        QFETCH(bool, zeroByte);
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        QByteArray old = entries(0, 163);
        if (zeroByte)
            old[100] = '\0';
        writeAll(path, old);
        scratch::FailingOps ops;
        JournalFile journal(path, ops);
        LineList list;
        QCOMPARE(errorOf([&] { journal.load(list); }).isEmpty(), !zeroByte);
        cast(list);
        QString error;
        {
            std::optional<scratch::DiskFull> full;
            if (fault == scratch::FailingOps::None)
                full.emplace(dir, path);
            ops.fault = scratch::FailingOps::Fault(fault);
            error = errorOf([&] { journal.save(list); });
        }
        QVERIFY2(error.startsWith(QStringLiteral("Гадание не записано в журнал «%1»: ").arg(path)),
                 qPrintable(error));
        QVERIFY(error.endsWith(QStringLiteral("прежнее содержимое файла не тронуто.")));
        QCOMPARE(readAll(path), old);
        QCOMPARE(journal.unsavedLines(list), 2);

        ops.heal();
        journal.save(list);
        QCOMPARE(readAll(path), old + CastBytes);
        QCOMPARE(journal.unsavedLines(list), 0);
    }

    // A zero byte ends what is shown, but every byte after it stays, and new
    // entries follow the last of them on a line of their own.
    void journalWithZeroByteIsKeptWhole_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("shownLines");
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("after the third entry")
            << entries(0, 3) + QByteArray(1, '\0') + entries(3, 7) << 6 << QByteArray();
        QTest::newRow("run of zero bytes")
            << entries(0, 2) + QByteArray(300, '\0') + "13.12." << 4 << QByteArray("\r\n");
        QTest::newRow("garbage") << QByteArray("\xFF\x01\r\x98\x00\x7F\n\x00\x00\x80\xC0", 11) << 2
                                 << QByteArray("\r\n");
    }
    void journalWithZeroByteIsKeptWhole() {
        QFETCH(QByteArray, old);
        QFETCH(int, shownLines);
        QFETCH(QByteArray, separator);
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, old);
        JournalFile journal(path);
        LineList list;
        const QString error = errorOf([&] { journal.load(list); });
        QVERIFY2(error.startsWith(QStringLiteral("Журнал «%1», по-видимому, поврежден и прочитан "
                                                 "не целиком: в нем встретился нулевой байт")
                                      .arg(path)),
                 qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("Файл не будет перезаписан")));
        QVERIFY(!journal.loadedWhole());
        QCOMPARE(list.count(), shownLines);
        cast(list);
        journal.save(list);
        journal.save(list);
        QCOMPARE(readAll(path), old + separator + CastBytes);
    }

    // Memory runs short while the journal is read: nothing is shown, and the
    // file is only ever appended to, each line once.
    void journalReadWithoutMemoryIsAppendedToOnce() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, entries(0, 4));
        scratch::FailingOps ops;
        ops.fault = scratch::FailingOps::Memory;
        JournalFile journal(path, ops);
        LineList list;
        QCOMPARE(errorOf([&] { journal.load(list); }),
                 QStringLiteral("Журнал «%1» не удалось прочитать: не хватило памяти. Файл не "
                                "будет перезаписан: новые гадания дописываются в его конец, а "
                                "прежнее содержимое файла остается на месте.")
                     .arg(path));
        QVERIFY(!journal.loadedWhole());
        QCOMPARE(list.count(), 0);
        ops.heal();
        cast(list);
        journal.save(list);
        journal.save(list);
        cast(list, "14.12.2026  10:00:00", "64");
        journal.save(list);
        QCOMPARE(readAll(path), entries(0, 4) + CastBytes + "14.12.2026  10:00:00\r\n64\r\n");
    }

    // Two copies of the program on one folder: A, B, A, and both close.
    void twoWritersLoseNothing() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, entries(0, 2));
        JournalFile first(path), second(path);
        LineList firstList, secondList;
        first.load(firstList);
        second.load(secondList);
        cast(firstList, "A1", "1");
        first.save(firstList);
        cast(secondList, "B1", "2");
        second.save(secondList);
        cast(firstList, "A2", "3");
        first.save(firstList);
        second.save(secondList);
        first.save(firstList);
        QCOMPARE(readAll(path), entries(0, 2) + "A1\r\n1\r\nB1\r\n2\r\nA2\r\n3\r\n");
    }

    // A folder that takes no new file, with a journal that can be written.
    void journalInFolderWithoutRoomForFilesIsAppendedTo() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, entries(0, 2));
        JournalFile journal(path);
        LineList list;
        journal.load(list);
        dir.forbidNewFiles();
        cast(list);
        journal.save(list);
        QCOMPARE(readAll(path), entries(0, 2) + CastBytes);
    }

    // Nothing new at close writes nothing, so a read-only journal is fine; a
    // casting on it is reported with the system's reason.
    void readOnlyJournalIsLeftAlone() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        writeAll(path, entries(0, 2));
        JournalFile journal(path);
        LineList list;
        journal.load(list);
        dir.makeReadOnly();
        QCOMPARE(errorOf([&] { journal.save(list); }), QString());
        cast(list);
        const QString error = errorOf([&] { journal.save(list); });
        QVERIFY2(error.startsWith(QStringLiteral("Гадание не записано в журнал «%1»: %2.")
                                      .arg(path, dir.isMounted() ? "Read-only file system"
                                                                 : "Permission denied")),
                 qPrintable(error));
        QCOMPARE(readAll(path), entries(0, 2));
    }

    // A named pipe or a device in the journal's place neither hangs the start
    // nor a casting, and stays as it is.
    void journalOfWrongKindIsRefused_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << true << "Not a regular file but a named pipe";
        QTest::newRow("link to /dev/zero") << false << "Not a regular file but a device";
    }
    void journalOfWrongKindIsRefused() {
        QFETCH(bool, pipe);
        QFETCH(QString, reason);
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/zero", path));
        JournalFile journal(path);
        LineList list;
        {
            const scratch::PipeRelease release(path);
            QCOMPARE(errorOf([&] { journal.load(list); }),
                     QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
        }
        QVERIFY(!journal.loadedWhole());
        QCOMPARE(list.count(), 0);
        cast(list);
        QVERIFY(
            errorOf([&] { journal.save(list); })
                .startsWith(
                    QStringLiteral("Гадание не записано в журнал «%1»: %2.").arg(path, reason)));
        QVERIFY(pipe ? S_ISFIFO(statOf(path).st_mode)
                     : QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/zero"));
    }

    void directoryInPlaceOfJournalIsNeverTouched() {
        scratch::Folder dir;
        const QString path = dir.filePath("Log.txt");
        QDir(dir.path()).mkdir("Log.txt");
        JournalFile journal(path);
        LineList list;
        QCOMPARE(errorOf([&] { journal.load(list); }),
                 QStringLiteral("Cannot open file \"%1\". Is a directory").arg(path));
        QVERIFY(!journal.loadedWhole());
        cast(list);
        QCOMPARE(errorOf([&] { journal.save(list); }),
                 QStringLiteral("Гадание не записано в журнал «%1»: Is a directory. Всё, что не "
                                "попало в журнал, хранится в памяти программы и будет дописано "
                                "при следующем гадании или при закрытии программы; прежнее "
                                "содержимое файла не тронуто.")
                     .arg(path));
        QVERIFY(QFileInfo(path).isDir());
    }

    // A writer killed at random moments: every entry it reported as written is
    // in the file, in order, and no line is torn or doubled.
    void killedWriterLeavesWholeEntries() {
        scratch::Folder dir(16384);
        const QString path = dir.filePath("Log.txt");
        writeAll(path, QByteArray());
        QRandomGenerator random(20261213);
        int inFile = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(JOURNAL_WRITER),
                         {path, QString::number(inFile), QStringLiteral("100000")});
            QVERIFY(writer.waitForStarted());
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(20000)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            int reported = inFile - 1;
            while (writer.canReadLine())
                reported = writer.readLine().trimmed().toInt();
            const QByteArray bytes = readAll(path);
            const QByteArray where = QByteArray("round ") + QByteArray::number(round);
            QVERIFY2(bytes.size() % 25 == 0, where.constData());
            inFile = int(bytes.size() / 25);
            QVERIFY2(inFile > reported, where.constData());
            QVERIFY2(bytes == entries(0, inFile), where.constData());
        }
        QVERIFY(inFile > 0);
    }
};

QTEST_GUILESS_MAIN(TestJournalFile)
#include "tst_core_journalfile.moc"
