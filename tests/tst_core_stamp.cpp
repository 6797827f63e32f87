// The stamp line of a journal entry under several regional settings, and the
// order in which it reads the clock.
#include "journal/stamp.h"
#include "tests/fakes.h"

#include <QDateTime>
#include <QTest>

namespace {

// A clock whose instant moves on by one millisecond after every reading.
struct TickingClock : FakeClock {
    // Mutable because currentDate and currentTime are const overrides, yet each reading must move
    // the instant on; the test also reads it afterwards to count how many readings were taken.
    mutable QDateTime now;
    explicit TickingClock(const QDateTime& start) : now(start) {}
    QDate currentDate() const override { return take().date(); }
    QTime currentTime() const override { return take().time(); }
    // Hands out the current instant and only then advances it by one millisecond, so the first
    // reading gets the start value: from 23:59:59.999 on 21 March the next reading is 00:00:00.000
    // on 22 March.
    QDateTime take() const {
        const QDateTime reading = now;
        now = now.addMSecs(1);
        return reading;
    }
};

} // namespace

class TestStamp : public QObject {
    Q_OBJECT
private slots:
    void stampLine_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // Each expected line is the locale's short date, two blanks and its short time, all for 21
        // March 2004.
        const QTime morning(9, 5, 7);
        QTest::newRow("ru, 24 h with zero") << "ru_RU" << morning << "21.03.2004  09:05:07";
        QTest::newRow("ru, evening") << "ru_RU" << QTime(23, 59, 0) << "21.03.2004  23:59:00";
        QTest::newRow("de") << "de_DE" << morning << "21.03.04  09:05:07";
        QTest::newRow("bg, 24 h without zero") << "bg_BG" << morning << "21.03.04 г.  9:05:07";
        QTest::newRow("en_US, morning") << "en_US" << morning << "3/21/04  9:05:07 AM";
        QTest::newRow("en_US, afternoon") << "en_US" << QTime(21, 40, 0) << "3/21/04  9:40:00 PM";
        // On a 12-hour clock, midnight shows as 12 AM and noon as 12 PM, never as hour zero.
        QTest::newRow("en_US, midnight") << "en_US" << QTime(0, 0, 0) << "3/21/04  12:00:00 AM";
        QTest::newRow("en_US, noon") << "en_US" << QTime(12, 0, 9) << "3/21/04  12:00:09 PM";
        QTest::newRow("ja, 24 h without zero") << "ja_JP" << morning << "2004/03/21  9:05:07";
        QTest::newRow("ko, marker before") << "ko_KR" << morning << "04. 3. 21.  오전 9:05:07";
        QTest::newRow("ko, afternoon") << "ko_KR" << QTime(15, 30, 1) << "04. 3. 21.  오후 3:30:01";
        QTest::newRow("fi, dot separator") << "fi_FI" << morning << "21.3.2004  9.05.07";
        QTest::newRow("fa, native digits") << "fa_IR" << QTime(17, 8, 9) << "2004/3/21  17:08:09";
    }
    void stampLine() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(journalStampLine(QDate(2004, 3, 21), time, QLocale(locale)), expected);
    }

    void exactlyTwoBlanksAfterTheDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("ru") << "ru_RU";
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("ja") << "ja_JP";
    }
    void exactlyTwoBlanksAfterTheDate() {
        QFETCH(QString, locale);
        const QLocale l(locale);
        const QDate date(2026, 1, 2);
        const QString line = journalStampLine(date, QTime(1, 2, 3), l);
        // The date part comes from the same locale, so this check needs no expected text for each
        // locale.
        const QString dateText = l.toString(date, QLocale::ShortFormat);
        QVERIFY(line.startsWith(dateText + QStringLiteral("  ")));
        // The character right after the two blanks must not be a blank, so a third blank or a
        // space-padded time fails here.
        QVERIFY(!line.at(dateText.size() + 2).isSpace());
    }

    void readsTheFakeClock() {
        FakeClock clock;
        // The expected line is what the test takes the plain fake clock to read: 21 March 2004 at
        // 09:05:07.
        QCOMPARE(journalStampLine(clock, QLocale(QStringLiteral("ru_RU"))),
                 QStringLiteral("21.03.2004  09:05:07"));
    }

    // The date is read first: a reading across midnight keeps the old day's
    // date with the new day's time.
    void midnightPairsOldDateWithNewTime() {
        TickingClock clock(QDateTime(QDate(2004, 3, 21), QTime(23, 59, 59, 999)));
        // The date, read first, is 21.03.2004, taken at 23:59:59.999; the time, read one
        // millisecond later, is 00:00:00 on the next day.
        QCOMPARE(journalStampLine(clock, QLocale(QStringLiteral("ru_RU"))),
                 QStringLiteral("21.03.2004  00:00:00"));
        // After exactly two readings the clock stands at 00:00:00.001 on 22 March, so any extra
        // reading of either part would show up here.
        QCOMPARE(clock.now, QDateTime(QDate(2004, 3, 22), QTime(0, 0, 0, 1)));
    }
};

QTEST_GUILESS_MAIN(TestStamp)
#include "tst_core_stamp.moc"
