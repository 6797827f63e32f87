// The hexagram model: coins, lines, trigrams, the King Wen table, the names
// and the interpretation look-ups.
#include "divination/hexagram.h"
#include "platform/linelist.h"
#include "platform/randomsource.h"
#include "platform/verror.h"

#include <QSet>
#include <QTest>

namespace {

// Hands out queued percents front first and ignores the seed, so a test must queue at least as
// many values as the code under test draws.
struct QueuedRandom : RandomSource {
    QList<int> values;
    void seed(std::uint32_t) override {}
    int nextPercent() override { return values.takeFirst(); }
};

// Runs the call and returns the text of any VError it throws, or an empty QString when it returns
// normally; other exceptions are not caught.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VError& e) {
        return e.text();
    }
    return QString();
}

} // namespace

class TestHexagram : public QObject {
    Q_OBJECT
private slots:
    // Percents 0 to 50 give coin 0 (51 values) and 51 to 99 give coin 1 (49 values); the queue
    // then checks that ThrowCoin draws one percent per throw and keeps the same boundary, so 0 and
    // 50 give 0 and 51 and 99 give 1.
    void coinRoundsHalfToEven() {
        for (int r = 0; r <= 99; ++r)
            QCOMPARE(CoinFromPercent(r), r <= 50 ? 0 : 1);
        QueuedRandom random;
        random.values = {0, 50, 51, 99};
        QCOMPARE(ThrowCoin(random), 0);
        QCOMPARE(ThrowCoin(random), 0);
        QCOMPARE(ThrowCoin(random), 1);
        QCOMPARE(ThrowCoin(random), 1);
    }

    void lineIsParityOfCoins() {
        for (int mask = 0; mask < 8; ++mask) {
            const int a = mask >> 2 & 1, b = mask >> 1 & 1, c = mask & 1;
            QCOMPARE(LineFromCoins(a, b, c), (a + b + c) % 2);
        }
        QCOMPARE(LineFromCoins(0, 0, 0), 0);
        QCOMPARE(LineFromCoins(1, 1, 1), 1);
        QCOMPARE(LineFromCoins(1, 1, 0), 0);
        QCOMPARE(LineFromCoins(0, 0, 1), 1);
    }

    // Trigrams are numbered 1 to 8; these four cases fit the first line weighing 4 and the third
    // weighing 1, plus one, so (0,0,1) is 2 and (1,0,0) is 5.
    void trigramNumbers() {
        QCOMPARE(TrigramFromLines(0, 0, 0), 1);
        QCOMPARE(TrigramFromLines(0, 0, 1), 2);
        QCOMPARE(TrigramFromLines(1, 0, 0), 5);
        QCOMPARE(TrigramFromLines(1, 1, 1), 8);
    }

    // All 64 bottom-up line patterns against the King Wen arrangement, written
    // out here independently of the table in the code: entry p is the hexagram
    // whose lines 1..6 (bottom first, 0 solid, 1 broken) spell p in binary with
    // line 1 as the highest bit; so entry 1 (top line broken) is 43, Guai, and
    // entry 32 (bottom line broken) is 44, Gou.
    void allSixtyFourPatterns() {
        // Indexed by the pattern p, not by hexagram number.
        static const int kingWen[64] = {
            1,  43, 14, 34, 9,  5,  26, 11, 10, 58, 38, 54, 61, 60, 41, 19, 13, 49, 30, 55, 37, 63,
            22, 36, 25, 17, 21, 51, 42, 3,  27, 24, 44, 28, 50, 32, 57, 48, 18, 46, 6,  47, 64, 40,
            59, 29, 4,  7,  33, 31, 56, 62, 53, 39, 52, 15, 12, 45, 35, 16, 20, 8,  23, 2};
        QSet<int> seen;
        for (int p = 0; p < 64; ++p) {
            int line[7];
            for (int k = 1; k <= 6; ++k)
                line[k] = p >> (6 - k) & 1;
            const int lower = TrigramFromLines(line[1], line[2], line[3]);
            const int upper = TrigramFromLines(line[4], line[5], line[6]);
            // FindHexagram takes the upper trigram first and the lower second.
            const int h = FindHexagram(upper, lower);
            QCOMPARE(h, kingWen[p]);
            seen.insert(h);
        }
        // 64 distinct results show that the look-up maps the 64 patterns one to one onto the
        // hexagram numbers.
        QCOMPARE(seen.size(), 64);
    }

    void namedExamples_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("name");
        QTest::newRow("six solid")
            << QList<int>{0, 0, 0, 0, 0, 0} << 1 << 1 << " Цянь. Творчество.";
        QTest::newRow("six broken")
            << QList<int>{1, 1, 1, 1, 1, 1} << 8 << 8 << " Кунь. Исполнение.";
        QTest::newRow("tai") << QList<int>{0, 0, 0, 1, 1, 1} << 1 << 8 << " Тай. Рассвет.";
        QTest::newRow("pi") << QList<int>{1, 1, 1, 0, 0, 0} << 8 << 1 << " Пи. Упадок.";
        QTest::newRow("gou") << QList<int>{1, 0, 0, 0, 0, 0} << 5 << 1
                             << " Гоу. Приход на встречу.";
    }
    void namedExamples() {
        QFETCH(QList<int>, lines);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, name);
        QCOMPARE(TrigramFromLines(lines[0], lines[1], lines[2]), lower);
        QCOMPARE(TrigramFromLines(lines[3], lines[4], lines[5]), upper);
        // The name is compared exactly, leading space included.
        QCOMPARE(HexagramName(FindHexagram(upper, lower)), name);
    }

    void everyNameHasItsShape() {
        for (int n = 1; n <= 64; ++n) {
            const QString name = HexagramName(n);
            // Every name has a leading space, a final full stop and exactly two full stops in all.
            QVERIFY2(name.startsWith(u' ') && name.endsWith(u'.') && name.count(u'.') == 2,
                     qPrintable(name));
        }
        QCOMPARE(HexagramName(64), QStringLiteral(" Вэй-цзи. Незаконченность."));
    }

    void interpretationLookUps() {
        QStringList lines;
        for (int i = 1; i <= 63; ++i)
            lines << QString::number(i);
        // Line n-1 holds the text of n, so interpretation n must come back as "n"; number 64
        // reaches past these 63 lines, and both look-ups report index 63.
        const LineList shortList(lines);
        for (int n = 1; n <= 63; ++n)
            QCOMPARE(StandardInterpretation(shortList, n), QString::number(n));
        QCOMPARE(errorOf([&] { StandardInterpretation(shortList, 64); }),
                 QStringLiteral("List index out of bounds (63)"));
        QCOMPARE(errorOf([&] { CommentaryInterpretation(shortList, 64); }),
                 QStringLiteral("List index out of bounds (63)"));
        // An empty line comes back as an empty string rather than an error.
        const LineList withEmpty(QStringList{"", "b"});
        QCOMPARE(StandardInterpretation(withEmpty, 1), QString());
    }

    void numbersOutsideTheTablesFail() {
        // With 100 lines, 65 and 100 fit the list, so their failure must come from the hexagram
        // range check and not from the list bounds.
        const LineList list(QStringList(100, QStringLiteral("x")));
        for (int n : {0, -1, 65, 100}) {
            const QString expected =
                QStringLiteral("Номер гексаграммы %1 вне пределов от 1 до 64").arg(n);
            QCOMPARE(errorOf([&] { HexagramName(n); }), expected);
            QCOMPARE(errorOf([&] { StandardInterpretation(list, n); }), expected);
            QCOMPARE(errorOf([&] { CommentaryInterpretation(list, n); }), expected);
        }
        // Each trigram argument is range-checked on its own, and the message names the value that
        // failed: 0 as upper, 9 as lower.
        QCOMPARE(errorOf([] { FindHexagram(0, 1); }),
                 QStringLiteral("Номер триграммы 0 вне пределов от 1 до 8"));
        QCOMPARE(errorOf([] { FindHexagram(1, 9); }),
                 QStringLiteral("Номер триграммы 9 вне пределов от 1 до 8"));
    }

    // With seed 42, all 10000 draws must lie in 0 to 99 and together hit every one of the 100
    // values.
    void seededSourceStaysInRange() {
        SeededRandom random;
        random.seed(42);
        QSet<int> values;
        for (int i = 0; i < 10000; ++i) {
            const int r = random.nextPercent();
            QVERIFY(r >= 0 && r <= 99);
            values.insert(r);
        }
        QCOMPARE(values.size(), 100);
    }
};

QTEST_GUILESS_MAIN(TestHexagram)
#include "tst_core_hexagram.moc"
