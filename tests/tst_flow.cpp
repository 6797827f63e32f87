// A whole question from the main window: the rules, six throws by keyboard,
// the result, the journal on disk at once, and the casting in the journal
// window; then a second question and the program's close.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/hexagram.h"
#include "journal/logunit.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QLabel>
#include <QListView>
#include <QTest>

namespace {

// Asks one question from the book button: Esc closes the rules, Enter and
// Space make the six throws and open the Book; the result window is closed as
// soon as it is up, and its caption is kept.
void askTheBook(QString* resultTitle) {
    whenModal("TAgreeBox", [resultTitle](QWidget* rules) {
        whenModal("TMirvaneBox", [resultTitle](QWidget* casting) {
            whenModal("TResBox", [resultTitle](QWidget* result) {
                *resultTitle = result->windowTitle();
                result->close();
            });
            for (int step = 0; step < 7; ++step)
                QTest::keyClick(casting, step % 2 ? Qt::Key_Space : Qt::Key_Return);
        });
        QTest::keyClick(rules, Qt::Key_Escape);
    });
    child<TSpeedButton>(MainBox, "BookButton")->click();
}

} // namespace

class TestFlow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void questionsReachTheJournalAtOnce() {
        TestProgram program;
        MainBox->show();
        // Lines 1..6: solid, solid, solid, broken, broken, broken: Tai (11).
        const QList<int> solid{0, 0, 0}, broken{60, 0, 0};
        program.fakes.random.queue = solid + solid + solid + broken + broken + broken;
        QString title;
        askTheBook(&title);
        QCOMPARE(title, QStringLiteral(" Тай. Рассвет."));
        QCOMPARE(program.read("Log.txt"), QByteArray("21.03.2004  09:05:07\r\n11\r\n"));

        // Six broken lines: Kun (2).
        program.fakes.random.fallback = 99;
        program.fakes.clock.time = QTime(23, 59, 58);
        askTheBook(&title);
        QCOMPARE(title, QStringLiteral(" Кунь. Исполнение."));
        QCOMPARE(program.read("Log.txt"),
                 QByteArray("21.03.2004  09:05:07\r\n11\r\n21.03.2004  23:59:58\r\n2\r\n"));

        whenModal("TLogForm", [](QWidget* window) {
            auto* journal = static_cast<TLogForm*>(window);
            auto* list = child<QListView>(journal, "LogsBox");
            QCOMPARE(list->model()->rowCount(), 2);
            QCOMPARE(list->model()->index(0, 0).data().toString(),
                     QStringLiteral("21.03.2004  23:59:58"));
            list->setCurrentIndex(list->model()->index(1, 0));
            QCOMPARE(child<QLabel>(journal, "Label3")->text(), QStringLiteral(" Тай. Рассвет."));
            window->close();
        });
        child<TSpeedButton>(MainBox, "LogButton")->click();

        MainBox->close();
        QCOMPARE(program.read("Log.txt"),
                 QByteArray("21.03.2004  09:05:07\r\n11\r\n21.03.2004  23:59:58\r\n2\r\n"));
        QCOMPARE(program.fakes.cues.played,
                 (QStringList{"mandolin.wav", "galaxy.wav", "jingling.wav", "jingling.wav",
                              "jingling.wav", "jingling.wav", "jingling.wav", "jingling.wav",
                              "temple.wav", "mandolin.wav", "galaxy.wav", "jingling.wav",
                              "jingling.wav", "jingling.wav", "jingling.wav", "jingling.wav",
                              "jingling.wav", "temple.wav"}));
    }
};

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
