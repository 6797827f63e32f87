// The result window on the real widgets: its layout, the journal entry and
// the cue of every showing, the name, the interpretation broken at the width
// of the hidden edit and handed to the panel, the switch between the two
// interpretations, the pause, and a short interpretation file.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/hexagram.h"
#include "divination/resunit.h"
#include "journal/stamp.h"
#include "platform/linelist.h"
#include "platform/secretpanel.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor Cream(0xEF, 0xF3, 0xDB);

TResBox* resultWindow() {
    return static_cast<TResBox*>(ResBox);
}

// Stores a casting whose trigrams give hexagram `number`.
void castHexagram(int number) {
    for (int upper = 1; upper <= 8; ++upper) {
        for (int lower = 1; lower <= 8; ++lower) {
            if (FindHexagram(upper, lower) == number) {
                CurrentCasting.UpperTrigram = std::uint8_t(upper);
                CurrentCasting.LowerTrigram = std::uint8_t(lower);
                return;
            }
        }
    }
    QFAIL("no such hexagram");
}

// Shows the result window modally, runs `act` on it and closes it again.
void showResult(const std::function<void(TResBox*)>& act) {
    whenModal("TResBox", [&](QWidget* window) {
        act(static_cast<TResBox*>(window));
        window->close();
    });
    ResBox->ShowModal();
}

QString stampNow(const TestProgram& program) {
    return journalStampLine(program.fakes.clock, QLocale());
}

// A long interpretation of distinct words, one paragraph.
QString longText(int words) {
    QStringList list;
    for (int i = 1; i <= words; ++i)
        list << QStringLiteral("слово%1").arg(i, i % 3 + 1, 10, QLatin1Char('0'));
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestResult : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void layout() {
        TestProgram program;
        TResBox* box = resultWindow();
        QCOMPARE(box->objectName(), QStringLiteral("ResBox"));
        QCOMPARE(box->size(), QSize(465, 468));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->helpContext(), 3);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(box->pos(), QPoint((screen.width() - 465) / 2, (screen.height() - 468) / 2));

        QCOMPARE(box->Image1->geometry(), QRect(0, 0, 465, 468));
        QCOMPARE(box->HexLabel->geometry(), QRect(32, 30, 393, 23));
        QCOMPARE(box->HexLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box->HexLabel->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(box->HexLabel->font().pixelSize(), 21);
        QVERIFY(box->HexLabel->font().bold());
        QCOMPARE(box->HexLabel->palette().color(QPalette::WindowText), Green);
        QVERIFY(!box->HexLabel->autoFillBackground());

        TSecretPanel* panel = box->SecretPanel;
        QCOMPARE(panel->geometry(), QRect(36, 66, 395, 309));
        QCOMPARE(panel->textArea().size(), QSize(389, 303));
        QCOMPARE(panel->palette().color(QPalette::Window), Cream);
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(panel->font().pixelSize(), 19);
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(panel->toolTip(),
                 QStringLiteral("Кликните, чтобы остановить/запустить скроллинг"));
        QVERIFY(panel->isActive());
        QVERIFY(panel->isCycled());
        QCOMPARE(panel->interval(), 70);

        QVERIFY(box->ResEdit->isHidden());
        QCOMPARE(box->ResEdit->geometry(), QRect(56, 104, 361, 249));
        QCOMPARE(box->ResEdit->font().pixelSize(), 16);
        QCOMPARE(box->ResEdit->frameShadow(), QFrame::Sunken);

        QCOMPARE(box->PrnButton->geometry(), QRect(94, 384, 277, 32));
        QCOMPARE(box->PrnButton->text(), QStringLiteral(" Печать"));
        QCOMPARE(box->PrnButton->glyphSize(), QSize(25, 25));
        QCOMPARE(box->PrnButton->font().pixelSize(), 20);
        QCOMPARE(box->PrnButton->palette().color(QPalette::ButtonText), Green);

        QCOMPARE(box->ShutBox->geometry(), QRect(56, 425, 14, 14));
        QVERIFY(box->ShutBox->text().isEmpty());
        QVERIFY(!box->ShutBox->isChecked());
        QCOMPARE(box->Label1->pos(), QPoint(76, 422));
        QCOMPARE(box->Label1->text(), QStringLiteral("Толкование по Орвену"));
        QCOMPARE(box->Label1->font().pixelSize(), 17);
        QCOMPARE(box->Label1->palette().color(QPalette::WindowText), Green);
    }

    void showingJournalsCuesAndShowsTheResult_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void showingJournalsCuesAndShowsTheResult() {
        QFETCH(bool, sound);
        DataFiles files = standardDataFiles();
        files["Log.txt"] = "21.03.2004  9:05:07\r\n11\r\n";
        TestProgram program(files);
        MainBox->MusBox->setChecked(sound);
        castHexagram(47);
        const QString name = HexagramName(47);
        showResult([&](TResBox* box) {
            QCOMPARE(MainBox->LogBox.lines(),
                     (QStringList{"21.03.2004  9:05:07", "11", stampNow(program), "47"}));
            QCOMPARE(program.read("Log.txt"), cp1251Lines(MainBox->LogBox.lines()));
            QCOMPARE(program.fakes.cues.played, sound ? QStringList{"temple.wav"} : QStringList{});
            QCOMPARE(box->windowTitle(), name);
            QVERIFY(name.startsWith(QLatin1Char(' ')));
            QCOMPARE(box->HexLabel->text(), name);
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Стандарт 47"});
            QCOMPARE(box->SecretPanel->interval(), 70);
            QVERIFY(box->SecretPanel->offset() < 3);
            // The focus arrives with the window's activation, after the showing.
            QTRY_COMPARE(QApplication::focusWidget(), box->ShutBox);
            QTest::keyClick(box, Qt::Key_F1);
            QCOMPARE(program.fakes.help.topics, QList<int>{3});
        });
        // No effect on closing.
        QVERIFY(program.fakes.animator.calls.isEmpty());
        QVERIFY(!ResBox->isVisible());
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void twoCastingsAddFourLines() {
        TestProgram program;
        castHexagram(3);
        showResult([](TResBox* box) { QCOMPARE(box->windowTitle(), HexagramName(3)); });
        program.fakes.clock.time = QTime(23, 1, 2);
        castHexagram(64);
        showResult([](TResBox* box) { QCOMPARE(box->windowTitle(), HexagramName(64)); });
        const QString first = journalStampLine(QDate(2004, 3, 21), QTime(9, 5, 7), QLocale());
        const QString second = journalStampLine(QDate(2004, 3, 21), QTime(23, 1, 2), QLocale());
        const QStringList expected{first, "3", second, "64"};
        QCOMPARE(MainBox->LogBox.lines(), expected);
        QCOMPARE(program.read("Log.txt"), cp1251Lines(expected));
    }

    // The text is broken at the words that fit the edit's inner width in its
    // font; nothing is lost or added between the lines.
    void longInterpretationIsBrokenAtTheEditWidth() {
        TestProgram program;
        const QString text = longText(120);
        QStringList standard = MainBox->TellBox.lines();
        standard[4] = text;
        MainBox->TellBox.setLines(standard);
        castHexagram(5);
        showResult([&](TResBox* box) {
            const QStringList lines = box->SecretPanel->lines();
            QVERIFY(lines.size() > 5);
            QCOMPARE(lines.join(QString()), text);
            QCOMPARE(box->ResEdit->toPlainText(), text);
            const QFontMetricsF metrics(box->ResEdit->font());
            const qreal width = 361 - 2 * 2;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QVERIFY(metrics.horizontalAdvance(lines[i].trimmed()) <= width + 0.5);
                if (i + 1 < lines.size()) {
                    QVERIFY(lines[i].endsWith(QLatin1Char(' ')));
                    const QString nextWord = lines[i + 1].section(QLatin1Char(' '), 0, 0);
                    QVERIFY(metrics.horizontalAdvance(lines[i] + nextWord) > width - 0.5);
                }
            }
        });
    }

    void switchShowsTheOtherTextFromTheBottom() {
        TestProgram program;
        castHexagram(20);
        const QString name = HexagramName(20);
        showResult([&](TResBox* box) {
            for (int i = 0; i < 40; ++i)
                box->SecretPanel->step();
            box->SecretPanelClick();
            QCOMPARE(box->SecretPanel->interval(), 3500);
            QTest::keyClick(box->ShutBox, Qt::Key_Space);
            QVERIFY(box->ShutBox->isChecked());
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Орвен 20"});
            QCOMPARE(box->ResEdit->toPlainText(), QStringLiteral("Орвен 20"));
            QCOMPARE(box->SecretPanel->offset(), 0);
            QCOMPARE(box->SecretPanel->interval(), 70);
            box->ShutBox->click();
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Стандарт 20"});
            box->ShutBox->click();
            QTest::mouseClick(box->Label1, Qt::LeftButton);
            QVERIFY(box->ShutBox->isChecked());
            QCOMPARE(box->windowTitle(), name);
            QCOMPARE(MainBox->LogBox.count(), 2);
        });
        QCOMPARE(program.fakes.cues.played.size(), 1);
        // The choice stays for the next casting.
        castHexagram(21);
        showResult([](TResBox* box) {
            QVERIFY(box->ShutBox->isChecked());
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Орвен 21"});
        });
        QCOMPARE(MainBox->LogBox.count(), 4);
    }

    void panelClickPausesAndResumes() {
        TestProgram program;
        castHexagram(1);
        showResult([](TResBox* box) {
            TSecretPanel* panel = box->SecretPanel;
            QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(panel->interval(), 3500);
            QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(panel->interval(), 70);
            // Twice: the interval is back and the text stays where it was.
            for (int i = 0; i < 25; ++i)
                panel->step();
            box->SecretPanelClick();
            box->SecretPanelClick();
            QCOMPARE(panel->offset(), 25);
            QCOMPARE(panel->interval(), 70);
            box->SecretPanelClick();
        });
        // A pause ends with the next showing.
        showResult([](TResBox* box) { QCOMPARE(box->SecretPanel->interval(), 70); });
    }

    void printButtonLeavesTheWindowOpen() {
        TestProgram program;
        castHexagram(9);
        showResult([](TResBox* box) {
            box->PrnButton->click();
            QVERIFY(box->isVisible());
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Стандарт 9"});
        });
    }

    // A standard file one line short: the entry is journalled, the name shown,
    // the error reported, and the panel stays empty.
    void shortInterpretationFile() {
        DataFiles files = standardDataFiles();
        files["mirvane.dat"] = cp1251Lines(interpretationLines(QStringLiteral("Стандарт"), 63));
        TestProgram program(files);
        castHexagram(64);
        showResult([&](TResBox* box) {
            QCOMPARE(program.fakes.messages.texts(), QStringList{"List index out of bounds (63)"});
            QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
            QCOMPARE(MainBox->LogBox.lines(), (QStringList{stampNow(program), "64"}));
            QCOMPARE(program.read("Log.txt"), cp1251Lines(MainBox->LogBox.lines()));
            QCOMPARE(program.fakes.cues.played, QStringList{"temple.wav"});
            QCOMPARE(box->windowTitle(), HexagramName(64));
            QVERIFY(box->SecretPanel->lines().isEmpty());
            box->ShutBox->click();
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Орвен 64"});
            box->ShutBox->click();
            QCOMPARE(program.fakes.messages.boxes.size(), 2);
            QVERIFY(box->SecretPanel->lines().isEmpty());
            QVERIFY(box->ResEdit->toPlainText().isEmpty());
        });
    }

    // A journal file that cannot be written is reported; the entry stays in
    // the list and the result is shown all the same.
    void journalThatCannotBeWrittenStillShowsTheResult() {
        TestProgram program;
        QFile::remove(program.path("Log.txt"));
        QDir(program.dir()).mkdir("Log.txt");
        castHexagram(12);
        showResult([&](TResBox* box) {
            QCOMPARE(program.fakes.messages.boxes.size(), 1);
            QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
            QVERIFY(program.fakes.messages.boxes.first().text.contains("Log.txt"));
            QCOMPARE(MainBox->LogBox.lines(), (QStringList{stampNow(program), "12"}));
            QCOMPARE(program.fakes.cues.played, QStringList{"temple.wav"});
            QCOMPARE(box->windowTitle(), HexagramName(12));
            QCOMPARE(box->SecretPanel->lines(), QStringList{"Стандарт 12"});
        });
        QDir(program.dir()).rmdir("Log.txt");
    }

    // The shipped texts, broken at the edit's width, fit the panel when drawn
    // in its larger face: no line of any interpretation is cut at the sides.
    void shippedTextsFitThePanel() {
        DataFiles files = standardDataFiles();
        for (const char* name : {"mirvane.dat", "orven.dat"}) {
            QFile shipped(QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + name);
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            files[name] = shipped.readAll();
        }
        TestProgram program(files);
        TResBox* box = resultWindow();
        const QFontMetrics metrics(box->SecretPanel->font());
        const int width = box->SecretPanel->textArea().width();
        int widest = 0;
        for (int h = 1; h <= 64; ++h) {
            castHexagram(h);
            showResult([&](TResBox* window) {
                for (bool commentary : {false, true}) {
                    window->ShutBox->setChecked(commentary);
                    const QStringList lines = window->SecretPanel->drawnLines();
                    QVERIFY(lines.size() > 10);
                    for (const QString& line : lines)
                        widest = qMax(widest, metrics.horizontalAdvance(line));
                }
            });
        }
        QVERIFY2(widest <= width, qPrintable(QStringLiteral("widest line %1 px").arg(widest)));
    }

    void shot() {
        if (qEnvironmentVariableIsEmpty("VIRDANA_SHOT_DIR"))
            QSKIP("pictures are taken only when VIRDANA_SHOT_DIR is set");
        TestProgram program;
        MainBox->TellBox.loadFromFile(QStringLiteral(VIRDANA_SOURCE_DIR "/data/mirvane.dat"));
        castHexagram(1);
        showResult([](TResBox* box) {
            box->SecretPanel->setActive(false);
            for (int i = 0; i < 250; ++i)
                box->SecretPanel->step();
            saveShot(box, QStringLiteral("result"));
        });
    }
};

QTEST_MAIN(TestResult)
#include "tst_result.moc"
