// The result window on the real widgets: its layout, the journal entry and
// the cue of every showing, the name, the interpretation broken at the width
// of the hidden edit and handed to the panel, the switch between the two
// interpretations, the pause, and a short interpretation file.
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
#include <qpa/qwindowsysteminterface.h>

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor Cream(0xEF, 0xF3, 0xDB);

// The result window alone, on a test folder with its interpretations and
// journal loaded.
struct Result : TestFolder {
    // Members are initialised before this body runs, so box is already built from the state's
    // parts when loadState fills those parts from the folder's files.
    explicit Result(const DataFiles& files = standardDataFiles()) : TestFolder(files) {
        loadState();
    }
    // The box is given the fake services and the Sound, Texts, LogBox and CurrentCasting parts of
    // the loaded state; its last argument is left null.
    TResBox box{fakes.services, state.Sound,          state.Texts,
                state.LogBox,   state.CurrentCasting, nullptr};

    // Stores a casting whose trigrams give hexagram `number`.
    void cast(int number) {
        // Tries every upper and lower trigram from 1 to 8, upper first, and keeps the first pair
        // that FindHexagram maps to `number`.
        for (int upper = 1; upper <= 8; ++upper) {
            for (int lower = 1; lower <= 8; ++lower) {
                if (FindHexagram(upper, lower) == number) {
                    state.CurrentCasting.UpperTrigram = std::uint8_t(upper);
                    state.CurrentCasting.LowerTrigram = std::uint8_t(lower);
                    return;
                }
            }
        }
        // QFAIL records the failure and returns from cast only; the test that called it goes on
        // with the casting it had.
        QFAIL("no such hexagram");
    }

    // Shows the window modally, runs `act` on it and closes it again.
    void show(const std::function<void(TResBox*)>& act) {
        // The handler has to be registered before ShowModal, because ShowModal does not return
        // until the window closes; closing it inside the handler is what lets ShowModal return,
        // and the captures by reference stay valid because show waits that long.
        whenModal("TResBox", [&](QWidget* window) {
            act(static_cast<TResBox*>(window));
            window->close();
        });
        box.ShowModal();
    }

    // Uses the same fake clock the window stamps its entry with, so the result equals the window's
    // stamp while the clock is left alone.
    QString stampNow() const { return journalStampLine(fakes.clock, QLocale()); }
    QStringList journal() const { return state.LogBox.lines().toStringList(); }
};

TSecretPanel* panelOf(const TResBox* box) {
    return child<TSecretPanel>(box, "SecretPanel");
}

QCheckBox* switchOf(const TResBox* box) {
    return child<QCheckBox>(box, "ShutBox");
}

// A left click at a point of a widget as the window system reports it: press
// and release, at the given time in milliseconds.
void userClick(QWidget* widget, QPoint at, ulong time) {
    // Goes through the window system interface rather than QTest so each event carries the given
    // timestamp, which decides whether two clicks make a double click; local is relative to the
    // top-level window, global to the screen.
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = widget->mapToGlobal(at);
    using WSI = QWindowSystemInterface;
    // Synchronous delivery handles the event before this call returns, so the caller can read the
    // widget's state right after.
    WSI::handleMouseEvent<WSI::SynchronousDelivery>(window, time, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress);
    // The release follows the press 40 ms later at the same spot, with no button still held.
    WSI::handleMouseEvent<WSI::SynchronousDelivery>(window, time + 40, local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A long interpretation of distinct words, one paragraph.
QString longText(int words) {
    // Each word pads its number with zeros to i % 3 + 1 digits: word 1 ends in 01, word 2 in 002
    // and word 3 in 3. Words are joined by single spaces, with none at the end.
    QStringList list;
    for (int i = 1; i <= words; ++i)
        list << QStringLiteral("слово%1").arg(i, i % 3 + 1, 10, QLatin1Char('0'));
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestResult : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and names any window that is still open.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void layout() {
        Result result;
        TResBox* box = &result.box;
        QCOMPARE(box->objectName(), QStringLiteral("ResBox"));
        // Equal minimum and maximum sizes make the window impossible to resize.
        QCOMPARE(box->size(), QSize(465, 468));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->helpContext(), 3);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred on the primary screen with integer halving: on 1920 by 1080 the expected
        // position is (727, 306).
        QCOMPARE(box->pos(), QPoint((screen.width() - 465) / 2, (screen.height() - 468) / 2));

        // The background image covers the whole window.
        QCOMPARE(child<QLabel>(box, "Image1")->geometry(), QRect(0, 0, 465, 468));
        QCOMPARE(child<QLabel>(box, "HexLabel")->geometry(), QRect(32, 30, 393, 23));
        // Only the horizontal alignment bits are compared; the vertical ones are masked off.
        QCOMPARE(child<QLabel>(box, "HexLabel")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(child<QLabel>(box, "HexLabel")->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(child<QLabel>(box, "HexLabel")->font().pixelSize(), 21);
        QVERIFY(child<QLabel>(box, "HexLabel")->font().bold());
        QCOMPARE(child<QLabel>(box, "HexLabel")->palette().color(QPalette::WindowText), Green);
        // The name label paints no background of its own, so the image behind it shows through.
        QVERIFY(!child<QLabel>(box, "HexLabel")->autoFillBackground());

        TSecretPanel* panel = panelOf(box);
        QCOMPARE(panel->geometry(), QRect(36, 66, 395, 309));
        // The text area is 6 px smaller than the panel in each dimension.
        QCOMPARE(panel->textArea().size(), QSize(389, 303));
        QCOMPARE(panel->palette().color(QPalette::Window), Cream);
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(panel->font().pixelSize(), 19);
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(panel->toolTip(),
                 QStringLiteral("Кликните, чтобы остановить/запустить скроллинг"));
        // The panel is already scrolling, in a cycle, one step every 70 ms, before the window is
        // shown.
        QVERIFY(panel->isActive());
        QVERIFY(panel->isCycled());
        QCOMPARE(panel->interval(), 70);

        // The edit stays hidden; its geometry and font are what the interpretation is broken
        // against, as the long-text test checks.
        QVERIFY(child<QTextEdit>(box, "ResEdit")->isHidden());
        QCOMPARE(child<QTextEdit>(box, "ResEdit")->geometry(), QRect(56, 104, 361, 249));
        QCOMPARE(child<QTextEdit>(box, "ResEdit")->font().pixelSize(), 16);
        QCOMPARE(child<QTextEdit>(box, "ResEdit")->frameShadow(), QFrame::Sunken);

        QCOMPARE(child<TSpeedButton>(box, "PrnButton")->geometry(), QRect(94, 384, 277, 32));
        QCOMPARE(child<TSpeedButton>(box, "PrnButton")->text(), QStringLiteral(" Печать"));
        QCOMPARE(child<TSpeedButton>(box, "PrnButton")->glyphSize(), QSize(25, 25));
        QCOMPARE(child<TSpeedButton>(box, "PrnButton")->font().pixelSize(), 20);
        QCOMPARE(child<TSpeedButton>(box, "PrnButton")->palette().color(QPalette::ButtonText),
                 Green);

        // The switch has no caption of its own; Label1, 6 px to the right of its 14 px box,
        // carries the text.
        QCOMPARE(switchOf(box)->geometry(), QRect(56, 425, 14, 14));
        QVERIFY(switchOf(box)->text().isEmpty());
        QVERIFY(!switchOf(box)->isChecked());
        QCOMPARE(child<QLabel>(box, "Label1")->pos(), QPoint(76, 422));
        QCOMPARE(child<QLabel>(box, "Label1")->text(), QStringLiteral("Толкование по Орвену"));
        QCOMPARE(child<QLabel>(box, "Label1")->font().pixelSize(), 17);
        QCOMPARE(child<QLabel>(box, "Label1")->palette().color(QPalette::WindowText), Green);
    }

    // Each row runs the showing test once with sound on and once with sound off.
    void showingJournalsCuesAndShowsTheResult_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void showingJournalsCuesAndShowsTheResult() {
        QFETCH(bool, sound);
        DataFiles files = standardDataFiles();
        // A journal holding one earlier entry, so the test can see the new entry appended after
        // it.
        files["Log.txt"] = "21.03.2004  9:05:07\r\n11\r\n";
        Result program(files);
        program.state.Sound.setOn(sound);
        program.cast(47);
        const QString name = HexagramName(47);
        program.show([&](TResBox* box) {
            // The entry, a stamp line and the hexagram number, is already in the list before the
            // window is seen, and it follows the two earlier lines.
            QCOMPARE(program.journal(),
                     (QStringList{"21.03.2004  9:05:07", "11", program.stampNow(), "47"}));
            // The file on disk holds the same lines, encoded in cp1251.
            QCOMPARE(program.read("Log.txt"), cp1251Lines(program.journal()));
            // The cue is played only when sound is on.
            QCOMPARE(program.fakes.cues.played, sound ? QStringList{"temple.wav"} : QStringList{});
            QCOMPARE(box->windowTitle(), name);
            QVERIFY(name.startsWith(QLatin1Char(' ')));
            QCOMPARE(child<QLabel>(box, "HexLabel")->text(), name);
            // A one-line interpretation gives a single panel line; the fake files supply "Стандарт
            // N" for hexagram N.
            QCOMPARE(panelOf(box)->lines(), QStringList{"Стандарт 47"});
            QCOMPARE(panelOf(box)->interval(), 70);
            // The panel starts at or near the top; a few timer steps may already have run.
            QVERIFY(panelOf(box)->offset() < 3);
            // QTRY_COMPARE keeps polling, because focus reaches the switch only after the window
            // is active.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(switchOf(box)));
            QTest::keyClick(box, Qt::Key_F1);
            // F1 asks the help service for the window's help context, 3.
            QCOMPARE(program.fakes.help.topics, QList<int>{3});
        });
        // No effect on closing.
        QVERIFY(program.fakes.animator.calls.isEmpty());
        QVERIFY(!program.box.isVisible());
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void twoCastingsAddFourLines() {
        Result program;
        program.cast(3);
        program.show([](TResBox* box) { QCOMPARE(box->windowTitle(), HexagramName(3)); });
        // Moving the fake clock between the two showings gives the second entry its own stamp.
        program.fakes.clock.time = QTime(23, 1, 2);
        program.cast(64);
        program.show([](TResBox* box) { QCOMPARE(box->windowTitle(), HexagramName(64)); });
        // The fake clock starts on 21.03.2004 at 9:05:07, which is why this first stamp matches.
        const QString first = journalStampLine(QDate(2004, 3, 21), QTime(9, 5, 7), QLocale());
        const QString second = journalStampLine(QDate(2004, 3, 21), QTime(23, 1, 2), QLocale());
        const QStringList expected{first, "3", second, "64"};
        QCOMPARE(program.journal(), expected);
        QCOMPARE(program.read("Log.txt"), cp1251Lines(expected));
    }

    // The text is broken at the words that fit the edit's inner width in its
    // font; nothing is lost or added between the lines.
    void longInterpretationIsBrokenAtTheEditWidth() {
        Result program;
        const QString text = longText(120);
        QStringList standard = program.state.Texts.TellBox.toStringList();
        // Index 4 is hexagram 5's entry, since the list counts from zero.
        standard[4] = text;
        program.state.Texts.TellBox.setLines(standard);
        program.cast(5);
        program.show([&](TResBox* box) {
            const QStringList lines = panelOf(box)->lines();
            QVERIFY(lines.size() > 5);
            // Joining with nothing gives back the exact text, so every line except the last keeps
            // its trailing space and no characters are dropped.
            QCOMPARE(lines.join(QString()), text);
            QCOMPARE(child<QTextEdit>(box, "ResEdit")->toPlainText(), text);
            const QFontMetricsF metrics(child<QTextEdit>(box, "ResEdit")->font());
            // The edit's 361 px width less 2 px at each side.
            const qreal width = 361 - 2 * 2;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // Each line without its spaces fits the width, with half a pixel of tolerance for
                // rounding.
                QVERIFY(metrics.horizontalAdvance(lines[i].trimmed()) <= width + 0.5);
                if (i + 1 < lines.size()) {
                    QVERIFY(lines[i].endsWith(QLatin1Char(' ')));
                    const QString nextWord = lines[i + 1].section(QLatin1Char(' '), 0, 0);
                    // Adding the next line's first word would overflow, so each break comes as
                    // late as the width allows.
                    QVERIFY(metrics.horizontalAdvance(lines[i] + nextWord) > width - 0.5);
                }
            }
        });
    }

    void switchShowsTheOtherTextFromTheBottom() {
        Result program;
        program.cast(20);
        const QString name = HexagramName(20);
        program.show([&](TResBox* box) {
            // Forty steps move the text away from the top, so the reset on switching can be seen.
            for (int i = 0; i < 40; ++i)
                panelOf(box)->step();
            // The pause shows as the long 3500 ms interval.
            box->SecretPanelClick();
            QCOMPARE(panelOf(box)->interval(), 3500);
            QTest::keyClick(switchOf(box), Qt::Key_Space);
            QVERIFY(switchOf(box)->isChecked());
            QCOMPARE(panelOf(box)->lines(), QStringList{"Орвен 20"});
            QCOMPARE(child<QTextEdit>(box, "ResEdit")->toPlainText(), QStringLiteral("Орвен 20"));
            // Switching restarts the other text at the top and ends the pause.
            QCOMPARE(panelOf(box)->offset(), 0);
            QCOMPARE(panelOf(box)->interval(), 70);
            switchOf(box)->click();
            QCOMPARE(panelOf(box)->lines(), QStringList{"Стандарт 20"});
            switchOf(box)->click();
            // Clicking the caption label does not toggle the switch; it stays checked.
            QTest::mouseClick(child<QLabel>(box, "Label1"), Qt::LeftButton);
            QVERIFY(switchOf(box)->isChecked());
            QCOMPARE(box->windowTitle(), name);
            // Switching neither renames the window nor adds to the journal: the two lines are the
            // one entry.
            QCOMPARE(program.journal().size(), 2);
        });
        // The cue plays once per showing, not again on switching.
        QCOMPARE(program.fakes.cues.played.size(), 1);
        // The choice stays for the next casting.
        program.cast(21);
        program.show([](TResBox* box) {
            QVERIFY(switchOf(box)->isChecked());
            QCOMPARE(panelOf(box)->lines(), QStringList{"Орвен 21"});
        });
        // The next showing keeps the switch checked, shows the other text and adds a second entry
        // of two lines.
        QCOMPARE(program.journal().size(), 4);
    }

    void panelClickPausesAndResumes() {
        Result program;
        program.cast(1);
        program.show([](TResBox* box) {
            TSecretPanel* panel = panelOf(box);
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
            // The window closes while paused, and the next showing still starts at the normal 70
            // ms.
            box->SecretPanelClick();
        });
        // A pause ends with the next showing.
        program.show([](TResBox* box) { QCOMPARE(panelOf(box)->interval(), 70); });
    }

    // A double click on the casting window's last step: its first click opens
    // the result window, its second lands on the panel at the same spot and
    // leaves the text moving; every later click pauses and resumes, a double
    // click on the panel itself included.
    void doubleClickThatOpenedTheWindowDoesNotPause() {
        TestProgram program;
        // ResBox and MirvaneBox are the program's own windows, created by TestProgram.
        auto* result = static_cast<TResBox*>(ResBox);
        TSecretPanel* panel = panelOf(result);
        auto* tell = child<TSpeedButton>(MirvaneBox, "TellBtn");
        const QPoint spot = panel->rect().center();
        // Moves the casting window so that TellBtn's centre lands on the same screen point as the
        // panel's centre, so both clicks of a double click hit the same spot.
        MirvaneBox->move(MirvaneBox->pos() + panel->mapToGlobal(spot) -
                         tell->mapToGlobal(tell->rect().center()));
        MirvaneBox->show();
        // Six clicks bring the casting to the step whose next click opens the result window.
        for (int k = 0; k < 6; ++k)
            tell->click();
        // All click times count from this one large start so they stay consistent with each other.
        const ulong start = 10'000'000;
        QList<int> intervals;
        whenModal("TResBox", [&](QWidget*) {
            // 150 ms after the opening press, close enough to be the second click of that double
            // click; the text must keep moving.
            userClick(panel, spot, start + 150);
            intervals << panel->interval();
            // Clicks two seconds apart are separate clicks and alternate pause and resume.
            userClick(panel, spot, start + 2000);
            intervals << panel->interval();
            userClick(panel, spot, start + 4000);
            intervals << panel->interval();
            userClick(panel, spot, start + 6000);
            intervals << panel->interval();
            // 150 ms after the previous click, this makes a double click on the panel itself, and
            // it still resumes.
            userClick(panel, spot, start + 6150);
            intervals << panel->interval();
            result->close();
        });
        // The opening click, given in TellBtn's coordinates for the panel's spot, starts
        // ShowModal; the handler registered above then sends the panel clicks.
        userClick(tell, tell->mapFromGlobal(panel->mapToGlobal(spot)), start);
        QCOMPARE(intervals, (QList<int>{70, 3500, 70, 3500, 70}));
        // A single entry of two lines is journalled.
        QCOMPARE(program.state.LogBox.lines().count(), 2);
        QVERIFY(!MirvaneBox->isVisible());
    }

    // A standard file one line short: the entry is journalled, the name shown,
    // the error reported, and the panel stays empty.
    void shortInterpretationFile() {
        DataFiles files = standardDataFiles();
        // Only 63 standard lines, so hexagram 64 at index 63 is out of range.
        files["mirvane.dat"] = cp1251Lines(interpretationLines(QStringLiteral("Стандарт"), 63));
        Result program(files);
        program.cast(64);
        program.show([&](TResBox* box) {
            // The error names the missing index, 63.
            QCOMPARE(program.fakes.messages.texts(), QStringList{"List index out of bounds (63)"});
            QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
            QCOMPARE(program.journal(), (QStringList{program.stampNow(), "64"}));
            QCOMPARE(program.read("Log.txt"), cp1251Lines(program.journal()));
            QCOMPARE(program.fakes.cues.played, QStringList{"temple.wav"});
            QCOMPARE(box->windowTitle(), HexagramName(64));
            QVERIFY(panelOf(box)->lines().isEmpty());
            switchOf(box)->click();
            QCOMPARE(panelOf(box)->lines(), QStringList{"Орвен 64"});
            // Switching back to the standard text reports the error a second time, and both the
            // panel and the hidden edit are left empty.
            switchOf(box)->click();
            QCOMPARE(program.fakes.messages.boxes.size(), 2);
            QVERIFY(panelOf(box)->lines().isEmpty());
            QVERIFY(child<QTextEdit>(box, "ResEdit")->toPlainText().isEmpty());
        });
    }

    // A journal file that cannot be written is reported; the entry stays in
    // the list and the result is shown all the same.
    void journalThatCannotBeWrittenStillShowsTheResult() {
        Result program;
        // Replacing the journal file with a directory of the same name makes the write fail.
        QFile::remove(program.path("Log.txt"));
        QDir(program.dir()).mkdir("Log.txt");
        program.cast(12);
        program.show([&](TResBox* box) {
            QCOMPARE(program.fakes.messages.boxes.size(), 1);
            QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
            QVERIFY(program.fakes.messages.boxes.first().text.contains("Log.txt"));
            QCOMPARE(program.journal(), (QStringList{program.stampNow(), "12"}));
            QCOMPARE(program.fakes.cues.played, QStringList{"temple.wav"});
            QCOMPARE(box->windowTitle(), HexagramName(12));
            QCOMPARE(panelOf(box)->lines(), QStringList{"Стандарт 12"});
        });
        // The directory is empty, so rmdir removes it.
        QDir(program.dir()).rmdir("Log.txt");
    }

    // The shipped texts, broken at the edit's width, fit the panel when drawn
    // in its larger face: no line of any interpretation is cut at the sides.
    void shippedTextsFitThePanel() {
        DataFiles files = standardDataFiles();
        for (const char* name : {"mirvane.dat", "orven.dat"}) {
            // The source directory macro is a string literal, joined here at compile time with
            // "/data/".
            QFile shipped(QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + name);
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            files[name] = shipped.readAll();
        }
        Result program(files);
        // The panel's own font, larger than the edit's, measures the lines that were broken at the
        // edit's width.
        const QFontMetrics metrics(panelOf(&program.box)->font());
        const int width = panelOf(&program.box)->textArea().width();
        int widest = 0;
        // All 64 hexagrams, each with both interpretations.
        for (int h = 1; h <= 64; ++h) {
            program.cast(h);
            program.show([&](TResBox* window) {
                for (bool commentary : {false, true}) {
                    // setChecked toggles the switch without a click, and the test relies on that
                    // alone to change the panel's text.
                    switchOf(window)->setChecked(commentary);
                    const QStringList lines = panelOf(window)->drawnLines();
                    // Every real interpretation fills more than ten drawn lines.
                    QVERIFY(lines.size() > 10);
                    for (const QString& line : lines)
                        widest = qMax(widest, metrics.horizontalAdvance(line));
                }
            });
        }
        // The message gives the widest line found, in pixels.
        QVERIFY2(widest <= width, qPrintable(QStringLiteral("widest line %1 px").arg(widest)));
    }

    void shot() {
        // Skipped unless a picture directory is given in the environment.
        if (qEnvironmentVariableIsEmpty("VIRDANA_SHOT_DIR"))
            QSKIP("pictures are taken only when VIRDANA_SHOT_DIR is set");
        Result program;
        // The real standard texts replace the fake ones after the state has loaded.
        program.state.Texts.TellBox.loadFromFile(
            QStringLiteral(VIRDANA_SOURCE_DIR "/data/mirvane.dat"));
        program.cast(1);
        program.show([](TResBox* box) {
            // Scrolling is stopped and the text stepped 250 times by hand so the picture always
            // shows the same place.
            panelOf(box)->setActive(false);
            for (int i = 0; i < 250; ++i)
                panelOf(box)->step();
            saveShot(box, QStringLiteral("result"));
        });
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestResult)
#include "tst_result.moc"
