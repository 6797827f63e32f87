// The coin-casting window: layout, the reset on every showing, the six throws
// and their captions, coins and lines, the ways of stepping and of leaving,
// the seventh step with the result window, the cues and queued input.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/hexagram.h"
#include "divination/tellparts.h"
#include "divination/tellunit.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <private/qguiapplication_p.h>

namespace {

// Percents fed to the fake random source for one coin each. The edge row of coinFacesAndLine
// expects 50 to throw Ян and 51 Инь, so these two values sit well inside each side of that border.
constexpr int Yang = 0; // a percent that throws "Ян"
constexpr int Yin = 99; // a percent that throws "Инь"

// The tell button's caption before the first throw; OpenCaption is the caption after the sixth
// throw, when the next click opens the result.
const QString FirstCaption = QStringLiteral("Бросить монеты Судьбы первый раз...");
const QString OpenCaption = QStringLiteral("Открыть «Книгу Перемен»...");

// Every helper below reaches the casting window through the program-wide MirvaneBox pointer. The
// tests call them only while a TestProgram built in the same test is alive.
TMirvaneBox* casting() {
    return static_cast<TMirvaneBox*>(MirvaneBox);
}

// findChild searches the whole tree by object name. A missing name ends the whole run with qFatal
// rather than failing one check and going on with a null pointer.
template <typename T = QWidget> T* control(const QString& name) {
    T* found = casting()->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The button whose clicks step the casting, from the first throw to the opening of the result.
TSpeedButton* tellButton() {
    return child<TSpeedButton>(casting(), "TellBtn");
}

// QTRY_VERIFY polls until the window reports itself visible. On failure it returns from this
// helper only; the caller carries on, and QTest still records the test as failed.
void showCasting() {
    casting()->show();
    QTRY_VERIFY(casting()->isVisible());
}

// Line slots 1 to 6, bottom first: '0' solid, '1' broken, '.' empty and '!'
// for a slot showing both pictures.
QString lineState() {
    QString state;
    for (int line = 1; line <= 6; ++line) {
        const bool solid = !control(QStringLiteral("Image%1").arg(line * 10 + 1))->isHidden();
        const bool broken = !control(QStringLiteral("Image%1").arg(line * 10 + 2))->isHidden();
        state += solid ? (broken ? '!' : '0') : (broken ? '1' : '.');
    }
    return state;
}

// Captions of the three coins, left to right, as the tests compare them against whole lists.
QStringList coinCaptions() {
    TMirvaneBox* box = casting();
    return {child<QLabel>(box, "Mon1Label")->text(), child<QLabel>(box, "Mon2Label")->text(),
            child<QLabel>(box, "Mon3Label")->text()};
}

// The names come back in this fixed order, lower pair first. stepTable compares the list as a
// whole, so the order matters as much as the membership.
QStringList visibleTrigramLabels() {
    QStringList shown;
    for (const char* name : {"LabelDown1", "LabelDown2", "LabelUp1", "LabelUp2"}) {
        if (!control(QString::fromLatin1(name))->isHidden())
            shown << QString::fromLatin1(name);
    }
    return shown;
}

// Gives the two face stores distinct pictures, so that a slot's picture tells
// which face it shows even while the art is missing.
void markFaces() {
    // 86 by 84 is the size linesStoresAndArt expects of the real coin art. The two fills differ
    // only so that the two stores get distinct cache keys.
    QPixmap yang(86, 84), yin(86, 84);
    yang.fill(Qt::darkRed);
    yin.fill(Qt::yellow);
    child<QLabel>(casting(), "Monet1")->setPixmap(yang);
    child<QLabel>(casting(), "Monet2")->setPixmap(yin);
}

// A slot showing a store's picture holds an implicitly shared copy, so its cacheKey equals the
// store's. A null picture means the slot was never given a face; any other key gives "other".
QString faceOf(QLabel* slot) {
    const qint64 key = slot->pixmap().cacheKey();
    if (slot->pixmap().isNull())
        return QStringLiteral("none");
    if (key == child<QLabel>(casting(), "Monet1")->pixmap().cacheKey())
        return QStringLiteral("Ян");
    if (key == child<QLabel>(casting(), "Monet2")->pixmap().cacheKey())
        return QStringLiteral("Инь");
    return QStringLiteral("other");
}

// Ends a modal showing that a failed check inside its act left open.
auto closeOnFailure(QWidget* window) {
    // The guard fires when the act returns, including the early return of a failed QVERIFY.
    // Callers keep it in a named variable so it lives until the end of the act.
    return qScopeGuard([window] {
        if (QTest::currentTestFailed() && window->isVisible())
            window->close();
    });
}

// Expected after every showing: counter at 1, the first caption, blank coin captions and slots, no
// lines, no trigram labels. Ier1 and Ier2 are shown while Ier is hidden; stepTable checks that
// these flip after the first throw.
void verifyFreshShowing() {
    TMirvaneBox* box = casting();
    QCOMPARE(box->throwCounter(), 1);
    QCOMPARE(tellButton()->text(), FirstCaption);
    QCOMPARE(coinCaptions(), (QStringList{"", "", ""}));
    for (QLabel* slot :
         {child<QLabel>(box, "Mon1"), child<QLabel>(box, "Mon2"), child<QLabel>(box, "Mon3")})
        QVERIFY(slot->pixmap().isNull());
    QCOMPARE(lineState(), QStringLiteral("......"));
    QVERIFY(visibleTrigramLabels().isEmpty());
    QVERIFY(!child<QLabel>(box, "Ier1")->isHidden());
    QVERIFY(!child<QLabel>(box, "Ier2")->isHidden());
    QVERIFY(child<QLabel>(box, "Ier")->isHidden());
}

} // namespace

// Each test builds its own program or folder of fakes, and closes every window it opened before
// returning.
class TestCasting : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. It fails the test and names any window still open, which is
    // why each test closes the casting window itself.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    // checkWindowFrame checks the title, size and position. The later checks are skipped once it
    // has failed, since they would only repeat the failure.
    void windowAndPlaces() {
        TestProgram program;
        TMirvaneBox* box = casting();
        checkWindowFrame(box, "MirvaneBox",
                         QStringLiteral(" «Книга Перемен» приветствует тебя, о, Странник!"),
                         QSize(650, 432), QPoint(253, 158), 3);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE1));
        QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box->font().pixelSize(), 11);

        // Back to front, each at its place and size.
        const struct {
            const char* name;
            QRect place;
        } controls[] = {
            {"Image1", {0, 0, 650, 432}},        {"Ier2", {380, 115, 209, 153}},
            {"Ier1", {56, 120, 265, 137}},       {"Monet2", {152, 8, 89, 89}},
            {"Image62", {368, 128, 105, 17}},    {"Image11", {368, 256, 105, 17}},
            {"Mon1", {48, 224, 89, 89}},         {"Mon2", {152, 224, 89, 89}},
            {"Mon3", {255, 224, 89, 89}},        {"Monet1", {152, 8, 89, 89}},
            {"Monet3", {176, 8, 57, 57}},        {"TellBtn", {116, 360, 418, 32}},
            {"Ier", {144, 87, 113, 41}},         {"Image2", {552, 304, 81, 113}},
            {"RxSplitter1", {352, 104, 3, 225}},
        };
        // Each control's index in children() must be greater than the one before. The table's
        // order is thus the order the window holds its children, with the full-window Image1
        // first.
        const QObjectList order = box->children();
        qsizetype previous = -1;
        for (const auto& c : controls) {
            QWidget* w = control(QString::fromLatin1(c.name));
            QCOMPARE(w->geometry(), c.place);
            QVERIFY2(order.indexOf(w) > previous, c.name);
            previous = order.indexOf(w);
        }
    }

    void linesStoresAndArt() {
        TestProgram program;
        TMirvaneBox* box = casting();
        const int tops[] = {256, 240, 224, 160, 144, 128};
        for (int line = 1; line <= 6; ++line) {
            for (int end = 1; end <= 2; ++end) {
                auto* picture = control<QLabel>(QStringLiteral("Image%1%2").arg(line).arg(end));
                QCOMPARE(picture->geometry(), QRect(368, tops[line - 1], 105, 17));
            }
        }
        QCOMPARE(child<QLabel>(box, "Ier")->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!child<QLabel>(box, "Ier")->hasScaledContents());
        // The three Monet labels are hidden stores that only hold face pictures for the slots to
        // copy.
        for (QLabel* store : {child<QLabel>(box, "Monet1"), child<QLabel>(box, "Monet2"),
                              child<QLabel>(box, "Monet3")})
            QVERIFY(store->isHidden());
        QVERIFY(child<QLabel>(box, "Monet3")->pixmap().isNull());
        // The sizes of the art are checked only when the art resource is built in. Without it the
        // pictures stay null, and markFaces stands in for them where faces matter.
        if (QFile::exists(":/art/cast_background.png")) {
            QCOMPARE(child<QLabel>(box, "Image1")->pixmap().deviceIndependentSize().toSize(),
                     QSize(650, 432));
            QCOMPARE(child<QLabel>(box, "Monet1")->pixmap().deviceIndependentSize().toSize(),
                     QSize(86, 84));
            QVERIFY(!child<QLabel>(box, "Image11")->pixmap().isNull() &&
                    !child<QLabel>(box, "Image12")->pixmap().isNull());
        }
    }

    void captionsAndCommands() {
        TestProgram program;
        TMirvaneBox* box = casting();
        // The three coin captions stand 104 pixels apart on one row, at x 72, 176 and 280.
        const QPoint labels[] = {{72, 160}, {176, 160}, {280, 160}};
        int i = 0;
        for (QLabel* caption : {child<QLabel>(box, "Mon1Label"), child<QLabel>(box, "Mon2Label"),
                                child<QLabel>(box, "Mon3Label")}) {
            QCOMPARE(caption->pos(), labels[i++]);
            QCOMPARE(caption->font().family(), QStringLiteral("Arkhive"));
            QCOMPARE(caption->font().pixelSize(), 21);
            QVERIFY(caption->font().bold() && caption->font().underline());
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::red));
            QVERIFY(!caption->autoFillBackground());
        }
        QCOMPARE(child<QLabel>(box, "LabelUp1")->pos(), QPoint(512, 128));
        QCOMPARE(child<QLabel>(box, "LabelUp2")->pos(), QPoint(504, 152));
        QCOMPARE(child<QLabel>(box, "LabelDown1")->pos(), QPoint(516, 224));
        QCOMPARE(child<QLabel>(box, "LabelDown2")->pos(), QPoint(504, 248));
        QCOMPARE(child<QLabel>(box, "LabelUp1")->text(), QStringLiteral("Верхняя"));
        QCOMPARE(child<QLabel>(box, "LabelDown1")->text(), QStringLiteral("Нижняя"));
        QCOMPARE(child<QLabel>(box, "LabelDown2")->text(), QStringLiteral("триграмма"));
        QCOMPARE(child<QLabel>(box, "LabelDown1")->font().pixelSize(), 19);
        QVERIFY(child<QLabel>(box, "LabelDown1")->font().bold() &&
                !child<QLabel>(box, "LabelDown1")->font().underline());
        QCOMPARE(child<QLabel>(box, "LabelUp2")->palette().color(QPalette::WindowText),
                 QColor(Qt::red));

        QCOMPARE(tellButton()->text(), FirstCaption);
        // The button draws no edges at rest and raised edges only while the mouse is over it.
        QCOMPARE(edgesOf(tellButton()), QStringLiteral("none"));
        hover(tellButton(), true);
        QCOMPARE(edgesOf(tellButton()), QStringLiteral("raised"));
        hover(tellButton(), false);
        QCOMPARE(edgesOf(tellButton()), QStringLiteral("none"));
        QCOMPARE(tellButton()->focusPolicy(), Qt::TabFocus);
        QCOMPARE(tellButton()->font().pixelSize(), 19);
        QVERIFY(tellButton()->font().bold());
        QCOMPARE(tellButton()->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));
        // The coins picture in the corner is a click area with its own cursor and tooltip.
        // keysAndClicksAreOneStep shows that a click on it steps the casting just like the button.
        QCOMPARE(child<ClickArea>(box, "Image2")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<ClickArea>(box, "Image2")->toolTip(),
                 QStringLiteral("Бросить монеты Судьбы..."));
        QVERIFY(child<ClickArea>(box, "Image2")->pixmap().isNull());
    }

    void everyShowingStartsAfresh() {
        TestProgram program;
        // With the queue empty every coin throws Инь. Showing n clicks n times, so the counter
        // ends at 2, 3 and 4, and Escape must still lead to a fresh next showing.
        program.fakes.random.fallback = Yin;
        for (int showing = 1; showing <= 3; ++showing) {
            showCasting();
            verifyFreshShowing();
            for (int k = 0; k < showing; ++k)
                tellButton()->click();
            QCOMPARE(casting()->throwCounter(), showing + 1);
            QTest::keyClick(casting(), Qt::Key_Escape);
            QVERIFY(!casting()->isVisible());
        }
    }

    void stepTable() {
        TestProgram program;
        // Six percents fill the first two throws. The first throw, Инь Ян Ян, has one Инь and
        // gives a broken line. The second, all Ян, gives a solid one, and the expected lines show
        // the fallback coins after it as solid too.
        program.fakes.random.queue = {Yin, Yang, Yang, Yang, Yang, Yang};
        showCasting();
        const struct {
            QString caption;
            QStringList labels;
            QString lines;
        } after[] = {
            {"Бросить монеты Судьбы второй раз...", {}, "1....."},
            {"Бросить монеты Судьбы третий раз...", {}, "10...."},
            {"Бросить монеты Судьбы четвертый раз...", {"LabelDown1", "LabelDown2"}, "100..."},
            {"Бросить монеты Судьбы пятый раз...", {"LabelDown1", "LabelDown2"}, "1000.."},
            {"Бросить монеты Судьбы шестой раз...", {"LabelDown1", "LabelDown2"}, "10000."},
            {OpenCaption, {"LabelDown1", "LabelDown2", "LabelUp1", "LabelUp2"}, "100000"},
        };
        for (int step = 1; step <= 6; ++step) {
            tellButton()->click();
            const auto& expected = after[step - 1];
            QCOMPARE(casting()->throwCounter(), step + 1);
            QCOMPARE(tellButton()->text(), expected.caption);
            QCOMPARE(visibleTrigramLabels(), expected.labels);
            QCOMPARE(lineState(), expected.lines);
            // Lines is indexed from 1 by step, so only Lines[1], from the single-Инь throw, is 1.
            QCOMPARE(int(program.state.CurrentCasting.Lines[step]), step == 1 ? 1 : 0);
            QVERIFY(child<QLabel>(casting(), "Ier1")->isHidden() &&
                    child<QLabel>(casting(), "Ier2")->isHidden());
            QVERIFY(!child<QLabel>(casting(), "Ier")->isHidden());
            // Each throw pauses 100 once per coin, and the list is never cleared: after step 2 it
            // holds six entries.
            QCOMPARE(program.fakes.pauser.pauses, QList<int>(3 * step, 100));
        }
        // Line 1 lies at the bottom slot.
        QCOMPARE(child<QLabel>(casting(), "Image12")->y(), 256);
        // Closed so that cleanup finds no window left open.
        casting()->close();
    }

    // The line rule in the table: one or three Инь make a broken line (1), none or two make a
    // solid one (0), wherever the Инь lie among the coins.
    void coinFacesAndLine_data() {
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("line");
        const QString yang = QStringLiteral("Ян"), yin = QStringLiteral("Инь");
        QTest::newRow("no yin") << QList<int>{Yang, Yang, Yang} << QStringList{yang, yang, yang}
                                << 0;
        QTest::newRow("first yin")
            << QList<int>{Yin, Yang, Yang} << QStringList{yin, yang, yang} << 1;
        QTest::newRow("second yin")
            << QList<int>{Yang, Yin, Yang} << QStringList{yang, yin, yang} << 1;
        QTest::newRow("third yin")
            << QList<int>{Yang, Yang, Yin} << QStringList{yang, yang, yin} << 1;
        QTest::newRow("two yin") << QList<int>{Yin, Yin, Yang} << QStringList{yin, yin, yang} << 0;
        QTest::newRow("two yin apart")
            << QList<int>{Yin, Yang, Yin} << QStringList{yin, yang, yin} << 0;
        QTest::newRow("three yin") << QList<int>{Yin, Yin, Yin} << QStringList{yin, yin, yin} << 1;
        // 50 and 51 straddle the border between the faces: 50 throws Ян and 51 Инь, so one Инь
        // gives a broken line.
        QTest::newRow("edges 50/51") << QList<int>{50, 51, 50} << QStringList{yang, yin, yang} << 1;
    }
    void coinFacesAndLine() {
        QFETCH(QList<int>, percents);
        QFETCH(QStringList, captions);
        QFETCH(int, line);
        TestProgram program;
        markFaces();
        showCasting();
        // A second throw of the other faces first, to see every slot change.
        for (int step = 1; step <= 2; ++step) {
            if (step == 1) {
                for (int p : percents)
                    program.fakes.random.queue << (CoinFromPercent(p) ? Yang : Yin);
            } else {
                // The second throw takes the raw percents, so the edge values 50 and 51 reach the
                // window unchanged.
                program.fakes.random.queue = percents;
            }
            tellButton()->click();
        }
        QCOMPARE(coinCaptions(), captions);
        const TMirvaneBox* box = casting();
        QCOMPARE(
            (QStringList{faceOf(child<QLabel>(box, "Mon1")), faceOf(child<QLabel>(box, "Mon2")),
                         faceOf(child<QLabel>(box, "Mon3"))}),
            captions);
        // The checked throw is the second, so its line is Lines[2] and character 1 of lineState. A
        // line of 1 must read '1', broken.
        QCOMPARE(int(program.state.CurrentCasting.Lines[2]), line);
        QCOMPARE(lineState().at(1), QChar('0' + line));
        casting()->close();
    }

    void keysAndClicksAreOneStep_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("steps");
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("keypad Enter") << "keypad enter" << 1;
        QTest::newRow("Space") << "space" << 1;
        QTest::newRow("button") << "button" << 1;
        QTest::newRow("coins in the corner") << "coins" << 1;
        QTest::newRow("other key") << "letter" << 0;
    }
    // postUserKey queues the key, so QTRY_COMPARE waits for the event loop to handle it. The qWait
    // and second check then catch a stray extra step arriving late; for the other key the first
    // check passes at once, and only the wait can catch a step.
    void keysAndClicksAreOneStep() {
        QFETCH(QString, input);
        QFETCH(int, steps);
        TestProgram program;
        showCasting();
        TMirvaneBox* box = casting();
        if (input == "enter")
            postUserKey(box, Qt::Key_Return, "\r");
        else if (input == "keypad enter")
            postUserKey(box, Qt::Key_Enter, "\r");
        else if (input == "space")
            postUserKey(box, Qt::Key_Space, " ");
        else if (input == "button")
            QTest::mouseClick(tellButton(), Qt::LeftButton);
        else if (input == "coins")
            QTest::mouseClick(child<ClickArea>(box, "Image2"), Qt::LeftButton, {}, QPoint(40, 60));
        else
            postUserKey(box, Qt::Key_A, "a");
        QTRY_COMPARE(box->throwCounter(), 1 + steps);
        QTest::qWait(20);
        QCOMPARE(box->throwCounter(), 1 + steps);
        QCOMPARE(program.fakes.pauser.pauses.size(), 3 * steps);
        // The first line reads solid with the fake's default percents; with no step all slots stay
        // empty.
        QCOMPARE(lineState(), steps ? QStringLiteral("0.....") : QStringLiteral("......"));
        QVERIFY(box->isVisible());
        box->close();
    }

    void leavingAbandonsCasting_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close box") << false;
    }
    // The trigram values set beforehand must survive an abandoned casting. Leaving after three
    // throws writes no log line, shows no message, and animates only the 800 hide.
    void leavingAbandonsCasting() {
        QFETCH(bool, escape);
        TestProgram program;
        program.state.CurrentCasting.LowerTrigram = 5;
        program.state.CurrentCasting.UpperTrigram = 2;
        program.fakes.random.fallback = Yin;
        // whenModal runs the act once a TMirvaneBox showing turns modal. ShowModal below blocks
        // until the act ends the showing.
        whenModal("TMirvaneBox", [&](QWidget* box) {
            const auto failed = closeOnFailure(box);
            for (int k = 0; k < 3; ++k)
                tellButton()->click();
            QCOMPARE(visibleTrigramLabels(), (QStringList{"LabelDown1", "LabelDown2"}));
            if (escape)
                postUserKey(box, Qt::Key_Escape, QString(QChar(27)));
            else
                box->close();
        });
        // Blocks in the modal loop until the act presses Escape or closes the box.
        casting()->ShowModal();
        QVERIFY(!casting()->isVisible());
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide MirvaneBox 800"});
        QCOMPARE(int(program.state.CurrentCasting.LowerTrigram), 5);
        QCOMPARE(int(program.state.CurrentCasting.UpperTrigram), 2);
        QVERIFY(program.state.LogBox.lines().isEmpty());
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        showCasting();
        verifyFreshShowing();
        casting()->close();
    }

    // The whole path starts from the main window: the rules window is closed first, then the
    // casting is thrown, and the result window is caught by the innermost act.
    void seventhStepOpensResultInFront() {
        TestProgram program;
        QVERIFY2(ResBox, "the result window is created with the others");
        // Lines 1..6: broken, solid, solid | solid, broken, broken.
        program.fakes.random.queue = {Yin,  Yang, Yang, Yang, Yang, Yang, Yang, Yang, Yang,
                                      Yang, Yang, Yang, Yin,  Yang, Yang, Yin,  Yang, Yang};
        bool resultShown = false;
        whenModal("TAgreeBox", [&](QWidget* rules) {
            rules->close();
            whenModal("TMirvaneBox", [&](QWidget* box) {
                const auto failed = closeOnFailure(box);
                for (int k = 0; k < 6; ++k)
                    tellButton()->click();
                // The act for the result window is set up only after six clicks. It then catches
                // the window opened by the seventh click below.
                whenModal("TResBox", [&](QWidget* result) {
                    const auto failed = closeOnFailure(result);
                    resultShown = true;
                    QCOMPARE(result, static_cast<QWidget*>(ResBox));
                    QVERIFY(casting()->isVisible());
                    // The casting window stays on screen but is blocked, so the result window is
                    // the modal in front. The casting window is not hidden until the result window
                    // closes.
                    QVERIFY(QGuiApplicationPrivate::instance()->isWindowBlocked(
                        casting()->windowHandle()));
                    QCOMPARE(tellButton()->text(), OpenCaption);
                    QCOMPARE(lineState(), QStringLiteral("100011"));
                    QCOMPARE(int(program.state.CurrentCasting.LowerTrigram),
                             TrigramFromLines(1, 0, 0));
                    QCOMPARE(int(program.state.CurrentCasting.UpperTrigram),
                             TrigramFromLines(0, 1, 1));
                    QVERIFY(program.fakes.animator.calls.filter("MirvaneBox").isEmpty());
                    result->close();
                });
                tellButton()->click();
            });
        });
        MainBox->BookButtonClick();
        QVERIFY(resultShown);
        QVERIFY(!casting()->isVisible());
        // The hide comes only after the result window was closed, as the last animator call.
        QVERIFY(program.fakes.animator.calls.endsWith("hide MirvaneBox 800"));
        QCOMPARE(int(program.state.CurrentCasting.LowerTrigram), 5);
        QCOMPARE(int(program.state.CurrentCasting.UpperTrigram), 4);
        // The casting went all the way: the result window journalled it.
        QCOMPARE(program.state.LogBox.lines().count(), 2);
    }

    void cuesFollowSoundSwitch_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    // MusBox also governs the cues. With it unchecked no cue plays at all, not even the one at
    // showing.
    void cuesFollowSoundSwitch() {
        QFETCH(bool, soundOn);
        TestProgram program;
        child<QCheckBox>(MainBox, "MusBox")->setChecked(soundOn);
        QStringList cuesAtFirstCoin;
        // The pause count reaches 1, 4, 7 and so on at each throw's first coin. At that moment the
        // cues played so far are recorded.
        program.fakes.pauser.during = [&] {
            if (program.fakes.pauser.pauses.size() % 3 == 1)
                cuesAtFirstCoin << program.fakes.cues.played.join(' ');
        };
        showCasting();
        for (int k = 0; k < 6; ++k)
            tellButton()->click();
        casting()->close();
        if (!soundOn) {
            QVERIFY(program.fakes.cues.played.isEmpty());
            return;
        }
        // One galaxy.wav at showing, then one jingling.wav per throw.
        QStringList expected{"galaxy.wav"};
        for (int k = 0; k < 6; ++k)
            expected << "jingling.wav";
        QCOMPARE(program.fakes.cues.played, expected);
        // Each throw's cue sounds before its first coin falls.
        QCOMPARE(cuesAtFirstCoin.size(), 6);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(cuesAtFirstCoin[k], expected.mid(0, k + 2).join(' '));
    }

    void quickKeysWaitForTheThrow() {
        TestProgram program;
        showCasting();
        QList<int> counterAtPause;
        // During the first coin's pause, five more Returns are queued while the throw is still in
        // progress.
        program.fakes.pauser.during = [&] {
            counterAtPause << casting()->throwCounter();
            if (counterAtPause.size() == 1) {
                for (int k = 0; k < 5; ++k)
                    postUserKey(casting(), Qt::Key_Return, "\r");
            }
        };
        postUserKey(casting(), Qt::Key_Return, "\r");
        QTRY_COMPARE(casting()->throwCounter(), 7);
        QList<int> expected;
        // Each throw keeps the counter at its own step through all three pauses: 1 1 1 2 2 2 and
        // so on. A queued key that started a throw mid-pause would break this run.
        for (int step = 1; step <= 6; ++step)
            expected << step << step << step;
        QCOMPARE(counterAtPause, expected);
        QCOMPARE(lineState(), QStringLiteral("000000"));
        QCOMPARE(tellButton()->text(), OpenCaption);
        casting()->close();
    }

    // The window alone: the seventh click stores the trigrams and shows what it
    // was given as the result window, then the window closes.
    void seventhStepShowsTheGivenResultWindow() {
        TestFolder folder;
        int results = 0;
        Casting casting;
        // Built directly on a TestFolder, with no program around it: the box gets the fake
        // services, the sound state, the Casting it fills in, and the act it calls as the result.
        TMirvaneBox box(
            folder.fakes.services, folder.state.Sound, casting,
            [&] {
                ++results;
                // The callback runs while the box is still visible, after the seventh click has
                // stored the throws in the Casting.
                QCOMPARE(casting.hexagram(), 1);
                QVERIFY(box.isVisible());
            },
            nullptr);
        box.show();
        for (int k = 0; k < 7; ++k)
            child<TSpeedButton>(&box, "TellBtn")->click();
        QCOMPARE(results, 1);
        QVERIFY(!box.isVisible());
        QCOMPARE(folder.fakes.cues.played.size(), 7);
        QCOMPARE(folder.fakes.animator.calls, QStringList{"hide MirvaneBox 800"});
    }

    void shot() {
        TestProgram program;
        // Twelve percents fill four throws. Throws five and six use the fallback, so the pictures
        // stay the same from run to run.
        program.fakes.random.queue = {Yin, Yang, Yin,  Yang, Yang, Yin,
                                      Yin, Yin,  Yang, Yang, Yin,  Yang};
        showCasting();
        saveShot(casting(), "casting_start");
        for (int k = 0; k < 4; ++k)
            tellButton()->click();
        saveShot(casting(), "casting_four");
        for (int k = 0; k < 2; ++k)
            tellButton()->click();
        saveShot(casting(), "casting_six");
        casting()->close();
    }
};

QTEST_MAIN(TestCasting)
#include "tst_casting.moc"
