// The rows of the journal window: which entries are listed, newest first, which
// line each row shows and reads, the limit on long journals, and the number
// lines that count as a hexagram number.
#include "journal/journalrows.h"
#include "platform/linelist.h"
#include "platform/verror.h"

#include <QTest>

namespace {

// Returns the text of a VError thrown by f, or an empty QString when f returns normally.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VError& e) {
        return e.text();
    }
    return QString();
}

// Stamp line index of each row, top row first.
QList<qsizetype> shownLines(const JournalRows& rows) {
    QList<qsizetype> lines;
    for (qsizetype row = 0; row < rows.count; ++row)
        lines << rows.stampLine(row);
    return lines;
}

// Line i holds the text of i, so a row's text reveals which line it read.
LineList numberedLines(qsizetype count) {
    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        lines << QString::number(i);
    return LineList(lines);
}

} // namespace

class TestJournalRows : public QObject {
    Q_OBJECT
private slots:
    // An entry is a stamp line followed by a number line; an odd count with remainder 3 mod 4 gets
    // an extra top row for the last line, while remainder 1 drops it, so 3 and 5 lines both give
    // newest 1, and 7 and 9 both give newest 3.
    void rowsOfShortJournals_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("newest");
        QTest::addColumn<QList<qsizetype>>("lines");
        QTest::newRow("0") << 0 << -1 << QList<qsizetype>{};
        QTest::newRow("1") << 1 << -1 << QList<qsizetype>{};
        QTest::newRow("2") << 2 << 0 << QList<qsizetype>{0};
        QTest::newRow("3: unpaired top row") << 3 << 1 << QList<qsizetype>{2, 0};
        QTest::newRow("4") << 4 << 1 << QList<qsizetype>{2, 0};
        QTest::newRow("5: last line ignored") << 5 << 1 << QList<qsizetype>{2, 0};
        QTest::newRow("6") << 6 << 2 << QList<qsizetype>{4, 2, 0};
        QTest::newRow("7: unpaired top row") << 7 << 3 << QList<qsizetype>{6, 4, 2, 0};
        QTest::newRow("9: last line ignored") << 9 << 3 << QList<qsizetype>{6, 4, 2, 0};
        QTest::newRow("10") << 10 << 4 << QList<qsizetype>{8, 6, 4, 2, 0};
    }
    void rowsOfShortJournals() {
        QFETCH(int, lineCount);
        QFETCH(int, newest);
        QFETCH(QList<qsizetype>, lines);
        const JournalRows rows = journalRows(lineCount);
        QCOMPARE(rows.newest, qsizetype(newest));
        QCOMPARE(rows.count, lines.size());
        QCOMPARE(shownLines(rows), lines);
        for (qsizetype row = 0; row < rows.count; ++row) {
            // Row 0 is the newest entry, and each row below is one entry older.
            QCOMPARE(rows.entry(row), newest - row);
            QCOMPARE(rows.numberLine(row), rows.stampLine(row) + 1);
            // Only the unpaired top row reads past the end, by exactly one line.
            QVERIFY(rows.numberLine(row) <= lineCount);
            QCOMPARE(rows.numberLine(row) == lineCount, lineCount % 4 == 3 && row == 0);
        }
        // Rows exist only from 0 to count - 1.
        QVERIFY(!rows.hasRow(-1));
        QVERIFY(!rows.hasRow(rows.count));
    }

    void rowTextsAreStampLinesNewestFirst() {
        const LineList journal(QStringList{"21.03.2004  9:05:07", "11", "22.03.2004  10:00:00",
                                           "64", "23.03.2004  1:02:03", "1"});
        QCOMPARE(
            journalRowTexts(journal, journalRows(journal.count())),
            (QStringList{"23.03.2004  1:02:03", "22.03.2004  10:00:00", "21.03.2004  9:05:07"}));
        QVERIFY(journalRowTexts(LineList(), journalRows(0)).isEmpty());
    }

    void longJournalsListTheNewestEntries_data() {
        QTest::addColumn<qsizetype>("lineCount");
        QTest::addColumn<qsizetype>("newest");
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("32767 entries") << qsizetype(65534) << qsizetype(32766) << qsizetype(32767);
        QTest::newRow("32768 entries") << qsizetype(65536) << qsizetype(32767) << qsizetype(32768);
        QTest::newRow("32768 + unpaired line ignored")
            << qsizetype(65537) << qsizetype(32767) << qsizetype(32768);
        QTest::newRow("32769 entries") << qsizetype(65538) << qsizetype(32768) << qsizetype(32768);
        QTest::newRow("32769 + unpaired line shown")
            << qsizetype(65539) << qsizetype(32769) << qsizetype(32768);
        QTest::newRow("100000 entries")
            << qsizetype(200000) << qsizetype(99999) << qsizetype(32768);
    }
    void longJournalsListTheNewestEntries() {
        QFETCH(qsizetype, lineCount);
        QFETCH(qsizetype, newest);
        QFETCH(qsizetype, count);
        const JournalRows rows = journalRows(lineCount);
        QCOMPARE(rows.newest, newest);
        QCOMPARE(rows.count, count);
        // An entry's stamp line is twice its entry number.
        QCOMPARE(rows.stampLine(0), 2 * newest);
        // The bottom row is the oldest entry listed, never before the first line.
        const qsizetype bottom = rows.count - 1;
        QCOMPARE(rows.entry(bottom), newest - count + 1);
        QVERIFY(rows.stampLine(bottom) >= 0);

        // Because each line's text is its own index, the first and last texts confirm the top and
        // bottom stamp lines.
        const LineList journal = numberedLines(lineCount);
        const QStringList texts = journalRowTexts(journal, rows);
        QCOMPARE(texts.size(), count);
        QCOMPARE(texts.first(), QString::number(2 * newest));
        QCOMPARE(texts.last(), QString::number(2 * (newest - count + 1)));
    }

    // Decimal text from 1 to 64 is accepted, with leading zeros and surrounding spaces.
    void numberLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::newRow("one digit") << "1" << 1;
        QTest::newRow("two digits") << "64" << 64;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("blanks around") << "  11 " << 11;
    }
    void numberLines() {
        QFETCH(QString, line);
        QFETCH(int, number);
        QCOMPARE(journalHexagramNumber(line), number);
    }

    // Numbers outside 1 to 64, signs, inner blanks, a tab, "$A" and a digit outside ASCII are all
    // rejected.
    void notNumberLines_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("a stamp") << "21.03.2004  9:05:07";
        QTest::newRow("zero") << "0";
        QTest::newRow("65") << "65";
        QTest::newRow("huge") << "99999999999999999999999";
        QTest::newRow("negative") << "-5";
        QTest::newRow("plus sign") << "+5";
        QTest::newRow("blank inside") << "1 2";
        QTest::newRow("hexadecimal") << "$A";
        QTest::newRow("tab") << "\t5";
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0665));
    }
    void notNumberLines() {
        QFETCH(QString, line);
        // Every rejection, including those out of range such as "65" or the overlong digit string,
        // fails with one message quoting the line as given.
        QCOMPARE(errorOf([&] { journalHexagramNumber(line); }),
                 QStringLiteral("'%1' is not a valid integer value").arg(line));
    }
};

// The test builds no application object; QTEST_APPLESS_MAIN runs the slots without one.
QTEST_APPLESS_MAIN(TestJournalRows)
#include "tst_core_journalrows.moc"
