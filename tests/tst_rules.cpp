// The rules window: layout, its cue, the ways of closing it (each with the
// fade-out) and the casting window that follows however it was closed.
#include "app/mainform.h"
#include "app/program.h"
#include "info/agreeunit.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

namespace {

// Returns the program's rules window through the global AgreeBox. The static_cast is unchecked, so
// the pointer must already hold a TAgreeBox; each caller here has a TestProgram alive when it
// calls this.
TAgreeBox* rules() {
    return static_cast<TAgreeBox*>(AgreeBox);
}

// The rules window alone, with the sound switch it reads.
struct Rules : TestFolder {
    // Built from the fake services and the state's sound switch, with no parent. What it does can
    // then be read from fakes.animator, fakes.cues, fakes.help and fakes.messages.
    TAgreeBox box{fakes.services, state.Sound, nullptr};

    void show() {
        box.show();
        // Waits until the window is really shown, so the key clicks and closing that follow reach
        // a visible window.
        QTRY_VERIFY(box.isVisible());
    }
};

// Ends a modal showing that a failed check inside its act left open.
auto closeOnFailure(QWidget* window) {
    // Runs when the guard leaves scope. A failed QVERIFY returns only from the modal handler,
    // which would leave its window open and the modal loop waiting. The window is closed here only
    // after a failure and only if it is still visible; on success the handler closes it itself.
    return qScopeGuard([window] {
        if (QTest::currentTestFailed() && window->isVisible())
            window->close();
    });
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        // Runs after every test function; noWindowLeftOpen names the window still open in `which`
        // for the failure message.
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void layout() {
        TestProgram program;
        TAgreeBox* box = rules();
        checkWindowFrame(box, "AgreeBox", QStringLiteral(" Правила «Книги»"), QSize(400, 386),
                         QPoint(280, 97), 3);
        // A QCOMPARE inside checkWindowFrame cannot return from this function, so a failure is
        // checked here to stop the child lookups on a window that is already wrong.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(child<QLabel>(box, "Image1")->geometry(), QRect(0, 0, 400, 386));

        TSpeedButton* ok = child<TSpeedButton>(box, "CloseButton");
        QCOMPARE(ok->objectName(), QStringLiteral("CloseButton"));
        QCOMPARE(ok->geometry(), QRect(105, 311, 193, 28));
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        // The button has no edges at rest, turns raised under the mouse and goes flat again when
        // the mouse leaves.
        QCOMPARE(edgesOf(ok), QStringLiteral("none"));
        hover(ok, true);
        QCOMPARE(edgesOf(ok), QStringLiteral("raised"));
        hover(ok, false);
        QCOMPARE(edgesOf(ok), QStringLiteral("none"));
        QCOMPARE(ok->focusPolicy(), Qt::TabFocus);
        QCOMPARE(ok->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(ok->font().pixelSize(), 20);
        QVERIFY(ok->font().bold());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));

        // The art checks run only when the image is among the resources; without it they are
        // skipped, not failed.
        if (QFile::exists(":/art/rules_background.png"))
            QCOMPARE(child<QLabel>(box, "Image1")->pixmap().deviceIndependentSize().toSize(),
                     QSize(400, 386));
        if (QFile::exists(":/art/check_glyph.png")) {
            QCOMPARE(ok->glyphSize(), QSize(20, 20));
            const QImage normal = ok->glyph().toImage();
            const QImage disabled = ok->disabledGlyph().toImage();
            QVERIFY(!normal.isNull());
            // The disabled glyph must be drawn differently from the normal one.
            QVERIFY(normal != disabled);
        }
    }

    void everyWayOfClosingFadesOut_data() {
        QTest::addColumn<int>("way");
        // The numbers are the cases of the switch below: 0 Return, 1 Escape, 2 the Ok button, and
        // anything else closes the window directly.
        QTest::newRow("Enter") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Ok button") << 2;
        QTest::newRow("close box") << 3;
    }
    void everyWayOfClosingFadesOut() {
        QFETCH(int, way);
        Rules program;
        program.show();
        switch (way) {
        case 0:
            QTest::keyClick(&program.box, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(&program.box, Qt::Key_Escape);
            break;
        case 2:
            QTest::mouseClick(child<TSpeedButton>(&program.box, "CloseButton"), Qt::LeftButton);
            break;
        default:
            program.box.close();
            break;
        }
        QVERIFY(!program.box.isVisible());
        // Whatever the way, exactly one fade of 800 ms is asked for and no message box appears.
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide AgreeBox 800"});
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void otherKeysLeaveItOpen() {
        Rules program;
        // The handler runs once the TAgreeBox goes modal; ShowModal below blocks until the handler
        // closes the box.
        whenModal("TAgreeBox", [&](QWidget* box) {
            const auto failed = closeOnFailure(box);
            QTRY_VERIFY(box->isActiveWindow());
            QTest::keyClick(box, Qt::Key_Space);
            QTest::keyClick(box, Qt::Key_A, Qt::NoModifier);
            QTest::keyClick(box, Qt::Key_Tab);
            QTest::keyClick(box, Qt::Key_F1);
            QVERIFY(box->isVisible());
            QVERIFY(program.fakes.animator.calls.isEmpty());
            // Of the four keys only F1 has an effect: one request for help topic 3. Space, A and
            // Tab neither close nor fade.
            QCOMPARE(program.fakes.help.topics, QList<int>{3});
            box->close();
        });
        program.box.ShowModal();
        // After the modal showing ends there is still only the one help request.
        QCOMPARE(program.fakes.help.topics, QList<int>{3});
    }

    void cueOnEveryShowingWhileSoundIsOn() {
        Rules program;
        for (int showing = 1; showing <= 2; ++showing) {
            program.show();
            program.box.close();
        }
        // Each of the two showings plays the cue once.
        QCOMPARE(program.fakes.cues.played, (QStringList{"mandolin.wav", "mandolin.wav"}));
        program.state.Sound.setOn(false);
        program.show();
        program.box.close();
        // With the sound off a third showing plays nothing, so the count stays at 2.
        QCOMPARE(program.fakes.cues.played.size(), 2);
    }

    // Uses the same four ways as the fade test, with the same numbers.
    void castingWindowFollowsWhateverTheClosing_data() { everyWayOfClosingFadesOut_data(); }
    void castingWindowFollowsWhateverTheClosing() {
        QFETCH(int, way);
        TestProgram program;
        bool rulesShown = false;
        bool castingShown = false;
        whenModal("TAgreeBox", [&](QWidget* box) {
            rulesShown = true;
            if (way == 0)
                postUserKey(box, Qt::Key_Return, "\r");
            else if (way == 1)
                postUserKey(box, Qt::Key_Escape, QString(QChar(27)));
            else if (way == 2)
                child<TSpeedButton>(rules(), "CloseButton")->click();
            else
                box->close();
            // Registered inside the rules handler, so it waits for the casting window only after
            // the rules window has been shown. By then the rules window must already be hidden.
            whenModal("TMirvaneBox", [&](QWidget* casting) {
                const auto failed = closeOnFailure(casting);
                castingShown = true;
                QVERIFY(!rules()->isVisible());
                casting->close();
            });
        });
        // Drives the whole chain: the rules window shown modally, then the casting window. It
        // returns after both have closed, with their two fades in that order.
        MainBox->BookButtonClick();
        QVERIFY(rulesShown);
        QVERIFY(castingShown);
        QCOMPARE(program.fakes.animator.calls,
                 (QStringList{"hide AgreeBox 800", "hide MirvaneBox 800"}));
    }

    void shot() {
        Rules program;
        program.show();
        saveShot(&program.box, "rules");
        child<TSpeedButton>(&program.box, "CloseButton")->setEnabled(false);
        // A second picture with the button disabled, showing its disabled glyph.
        saveShot(&program.box, "rules_disabled_button");
        program.box.close();
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
