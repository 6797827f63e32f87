// The data files as shipped: they load through the program's own loader, have
// their full count of entries, pass a save unchanged, and agree with their
// UTF-8 sources.
#include "platform/help.h"
#include "platform/linelist.h"
#include "testsupport.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An unreadable file yields an empty array, so a missing data file shows up as a failed comparison
// rather than an error.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString dataPath(const QString& name) {
    return QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + name;
}

} // namespace

class TestShippedData : public QObject {
    Q_OBJECT
private slots:
    void interpretationFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("standard") << "mirvane";
        QTest::newRow("commentary") << "orven";
    }
    void interpretationFiles() {
        QFETCH(QString, name);
        LineList list;
        list.loadFromFile(dataPath(name + ".dat"));
        // Each interpretation file must hold exactly 64 lines; the loop below reads them by index
        // 0 to 63.
        QCOMPARE(list.count(), 64);
        QSet<QString> openings;
        for (int i = 0; i < 64; ++i) {
            const QString text = list.at(i);
            QVERIFY2(text.size() >= 600 && text.size() <= 1400,
                     qPrintable(QStringLiteral("%1: line %2 has %3 characters")
                                    .arg(name)
                                    .arg(i + 1)
                                    .arg(text.size())));
            // Equality with the trimmed text means no line begins or ends with whitespace.
            QCOMPARE(text.trimmed(), text);
            // The first two space-separated words open the line: "Water over fire" gives "Water
            // over".
            openings.insert(text.section(u' ', 0, 1));
        }
        // A set of 64 means no two lines share their opening two words.
        QCOMPARE(openings.size(), 64);
    }

    void shippedFilesRoundTripAndAgreeWithSources_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("standard") << "mirvane" << 64;
        QTest::newRow("commentary") << "orven" << 64;
        QTest::newRow("dreams") << "sleep" << 782;
    }
    void shippedFilesRoundTripAndAgreeWithSources() {
        QFETCH(QString, name);
        QFETCH(int, lines);
        // The raw bytes are read before loading so that the saved copy can be compared with them
        // byte for byte, proving load and save lose nothing.
        const QByteArray shipped = readAll(dataPath(name + ".dat"));
        LineList list;
        list.loadFromFile(dataPath(name + ".dat"));
        QCOMPARE(list.count(), lines);
        QTemporaryDir dir;
        list.saveToFile(dir.filePath("copy.dat"));
        QCOMPARE(readAll(dir.filePath("copy.dat")), shipped);

        QStringList source =
            QString::fromUtf8(readAll(dataPath("src/" + name + ".txt"))).split(u'\n');
        // Splitting "a\nb\n" on '\n' gives "a", "b" and an empty string; dropping that last empty
        // entry lets the count match the loaded lines.
        if (!source.isEmpty() && source.last().isEmpty())
            source.removeLast();
        // A character the code page lacks would have come back as '?'.
        QCOMPARE(list.toStringList(), source);
    }

    void helpFileHasItsTopics() {
        const auto topics = parseHelpFile(QString::fromUtf8(readAll(dataPath("mirvane.hlp"))));
        // The topic numbers must be exactly these five, in this order, with 4 absent.
        QCOMPARE(topics.keys(), (QList<int>{1, 2, 3, 5, 6}));
        for (const HelpTopic& topic : topics)
            QVERIFY2(topic.html.size() > 2000, qPrintable(topic.title));
        // Links lead to topics that exist.
        for (const HelpTopic& topic : topics) {
            // Each "topic:" occurrence is followed by one character read as the topic number; a
            // non-digit converts to 0, which is not a topic, so the check fails.
            for (qsizetype at = topic.html.indexOf("topic:"); at >= 0;
                 at = topic.html.indexOf("topic:", at + 1))
                QVERIFY(topics.contains(topic.html.mid(at + 6, 1).toInt()));
        }
    }
};

QTEST_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
