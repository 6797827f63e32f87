// The dream book's fixed data: the subjects in their exact list order with the
// index range of every initial letter, the day notes, and the prefix search
// that the subject box completes with.
#include "dreambook/dreamdata.h"

#include <QSet>
#include <QTest>

// Checks the fixed subject list, its letter groups, the day notes and the prefix search against
// literal values.
class TestDreamData : public QObject {
    Q_OBJECT
private slots:
    // Building a QSet from the list drops duplicates, so equal sizes prove the 782 subjects
    // distinct.
    void subjectsAreDistinctAndComplete() {
        const QStringList subjects = DreamSubjectList();
        QCOMPARE(subjects.size(), 782);
        QCOMPARE(QSet<QString>(subjects.begin(), subjects.end()).size(), 782);
        QCOMPARE(subjects.first(), QStringLiteral("Абрикос"));
        QCOMPARE(subjects.last(), QStringLiteral("Ярмарка"));
        for (const QString& subject : subjects) {
            QVERIFY(!subject.isEmpty());
            QCOMPARE(subject.trimmed(), subject);
            // Every subject fits the message box caption.
            QVERIFY(subject.size() <= 220);
        }
    }

    // Pairs that alphabetical order would swap, such as Взрыв at 82 before Ведро at 83, and Мёд
    // placed between Медальон and Медаль.
    void orderIsTheListsNotTheAlphabets_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("subject");
        QTest::newRow("first") << 0 << "Абрикос";
        QTest::newRow("Взрыв before Ведро") << 82 << "Взрыв";
        QTest::newRow("Ведро after Взрыв") << 83 << "Ведро";
        QTest::newRow("Восход before Военнослужащий") << 108 << "Восход";
        QTest::newRow("Военнослужащий after Восход") << 109 << "Военнослужащий";
        QTest::newRow("Медальон") << 395 << "Медальон";
        QTest::newRow("Мёд between") << 396 << "Мёд";
        QTest::newRow("Медаль") << 397 << "Медаль";
        QTest::newRow("Флаг before Феникс") << 707 << "Флаг";
        QTest::newRow("Феникс after Флаг") << 708 << "Феникс";
        QTest::newRow("Ящик") << 779 << "Ящик";
        QTest::newRow("Яхта") << 780 << "Яхта";
        QTest::newRow("Ярмарка last") << 781 << "Ярмарка";
        QTest::newRow("blank inside") << 230 << "За бортом оказаться";
        QTest::newRow("comma inside") << 330 << "Кот, кошка, котята";
        QTest::newRow("brackets") << 585 << "Раб (рабыня)";
    }
    void orderIsTheListsNotTheAlphabets() {
        QFETCH(int, index);
        QFETCH(QString, subject);
        // DreamSubjects holds UTF-8 byte strings, decoded here for the comparison.
        QCOMPARE(QString::fromUtf8(DreamSubjects[index]), subject);
    }

    void letterRanges_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const struct {
            const char* letter;
            int first;
            int last;
        } ranges[] = {
            {"А", 0, 21},    {"Б", 22, 71},   {"В", 72, 120},  {"Г", 121, 171}, {"Д", 172, 212},
            {"Е", 213, 215}, {"Ж", 216, 226}, {"З", 227, 260}, {"И", 261, 272}, {"К", 273, 349},
            {"Л", 350, 387}, {"М", 388, 435}, {"Н", 436, 475}, {"О", 476, 512}, {"П", 513, 584},
            {"Р", 585, 613}, {"С", 614, 667}, {"Т", 668, 692}, {"У", 693, 704}, {"Ф", 705, 721},
            {"Х", 722, 726}, {"Ц", 727, 736}, {"Ч", 737, 745}, {"Ш", 746, 759}, {"Щ", 760, 763},
            {"Э", 764, 765}, {"Ю", 766, 768}, {"Я", 769, 781},
        };
        // Each group must start right after the one before. The last group ends at 781, so
        // expectedFirst finishes at 782, which must equal DreamSubjectCount.
        int expectedFirst = 0;
        for (const auto& r : ranges) {
            // The groups follow each other without gaps and cover the list.
            QCOMPARE(r.first, expectedFirst);
            expectedFirst = r.last + 1;
            QTest::newRow(r.letter) << QString::fromUtf8(r.letter) << r.first << r.last;
        }
        QCOMPARE(expectedFirst, DreamSubjectCount);
    }
    void letterRanges() {
        QFETCH(QString, letter);
        QFETCH(int, first);
        QFETCH(int, last);
        const QStringList subjects = DreamSubjectList();
        for (int i = 0; i < subjects.size(); ++i) {
            // startsWith here is case-sensitive, against the upper-case initial. An index outside
            // the range with that initial fails as surely as one inside without it.
            const bool inGroup = i >= first && i <= last;
            QVERIFY2(subjects.at(i).startsWith(letter) == inGroup,
                     qPrintable(QStringLiteral("%1 %2").arg(i).arg(subjects.at(i))));
        }
    }

    void dayNotes_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("note");
        const char* notes[] = {
            "сны ведут к семейным неприятностям!",
            "сны скоро исполняются!",
            "сны не скоро исполняются!",
            "сны предупреждают неприятности!",
            "сны скоро сбываются!",
            "сны радостные и скоро сбываются!",
            "сны лжи и обмана!",
            "сны удовольствия и забавы!",
            "сны бессысленны, бесцветны и никакого значения не имеют!",
            "сны обещают некоторые затруднения, сбываются в течение 20 дней!",
            "сны не исполняются!",
            "сны фантастичны, не всегда и не скоро исполняются!",
            "сны любовных побед и наслаждений, сбываются в течение 15 дней!",
            "сны исполняются точно и предзнаменуют добро!",
            "сны пустые и ничего не значат!",
            "сны быстроисполнимые!",
            "сны сбываются не скоро!",
            "сны хорошего значения!",
            "сны сбываются, но не скоро!",
            "сны счастливые, но не следует о них никому рассказывать!",
            "сны ведут к исполнению желания!",
            "сны сбываются и скоро обещают успех!",
            "сны скоро сбываются, но ведут к неприятностям!",
            "сны сбываются в течении 11 дней и ведут к радости!",
            "сны быстро и благополучно исполняются!",
            "сны ведут к неприятностям!",
            "сны скоро сбудутся и благоприятно!",
            "сны не сбываются и никакого значения не имеют!",
            "сны пустые!",
            "сны обещают успех и исполняются в течение 20 дней!",
            "сны ведут к прибыли и обновкам!",
        };
        // The notes are numbered from day 1, so the 31 entries cover days 1 to 31 and must match
        // DayNoteCount.
        int day = 1;
        for (const char* note : notes) {
            QTest::addRow("day %d", day) << day << QString::fromUtf8(note);
            ++day;
        }
        QCOMPARE(day - 1, DayNoteCount);
    }
    void dayNotes() {
        QFETCH(int, day);
        QFETCH(QString, note);
        QCOMPARE(DayNote(day), note);
    }

    void noNoteOutsideTheMonth() {
        // Days outside 1 to 31 give a null string, not just an empty one.
        for (int day : {-1, 0, 32, 100})
            QVERIFY(DayNote(day).isNull());
    }

    // The search ignores case but keeps е and ё apart, and it returns the first match in list
    // order, not the shortest. No match, a typed string longer than any subject, and the empty
    // string all give -1.
    void firstStartingWith_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::newRow("lower case") << "аб" << 0;
        QTest::newRow("upper case") << "АБ" << 0;
        QTest::newRow("mixed case") << "аБрИкОс" << 0;
        QTest::newRow("first of a letter") << "в" << 72;
        QTest::newRow("list order, not the shortest") << "медаль" << 395;
        QTest::newRow("list order: Мухи before Мух выгонять") << "мух" << 428;
        QTest::newRow("е is not ё") << "мед" << 395;
        QTest::newRow("ё is not е") << "мё" << 396;
        QTest::newRow("no subject begins with ё") << "ё" << -1;
        QTest::newRow("blank inside") << "за " << 230;
        QTest::newRow("whole subject") << "ярмарка" << 781;
        QTest::newRow("longer than the subject") << "ярмарками" << -1;
        QTest::newRow("no match") << "xyz" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void firstStartingWith() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        QCOMPARE(FirstStartingWith(DreamSubjectList(), typed), index);
    }
};

QTEST_GUILESS_MAIN(TestDreamData)
#include "tst_core_dreamdata.moc"
