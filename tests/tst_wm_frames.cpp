// Windows under a window manager, with frames drawn around them as on a
// desktop: the result window centred with its frame at every showing, and the
// help opened beside or over the window that asked for it, its whole frame on
// the screen, closed by Esc, keeping the size the user gave it; and the main
// window, grown open, shows on the screen what changed in it meanwhile.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/help.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame around the window as the window system reports it.
QRect frameOf(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : QRect();
}

// The window manager has framed the window: a title bar above it.
bool framed(const QWidget* window) {
    return window->isVisible() && frameOf(window).top() < window->geometry().top();
}

bool centredOnScreen(const QRect& frame) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint off = frame.center() - screen.center();
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}

// Beside: left or right of the asking window, a few pixels apart, level with
// it. Over: about its middle.
bool besideOrOver(const QRect& help, const QRect& asker) {
    const int gap = qMax(help.left() - asker.right(), asker.left() - help.right());
    const bool level = help.top() < asker.center().y() && help.bottom() > asker.center().y();
    const QPoint off = help.center() - asker.center();
    return (gap > 0 && gap <= 16 && level) ||
           (qAbs(off.x()) <= asker.width() / 4 && qAbs(off.y()) <= asker.height() / 4);
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void showMainWindow() {
    MainBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainBox));
    QTRY_VERIFY(framed(MainBox));
}

} // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void resultWindowIsCentredWithItsFrameEveryTime() {
        TestProgram program;
        showMainWindow();
        for (int showing = 1; showing <= 3; ++showing) {
            QRect frame;
            whenModal("TResBox", [&](QWidget* window) {
                const auto close = qScopeGuard([window] { window->close(); });
                QTRY_VERIFY(window->isActiveWindow());
                QTRY_VERIFY2(framed(window) && centredOnScreen(frameOf(window)),
                             qPrintable(describe(frameOf(window)) + QStringLiteral(" / ") +
                                        describe(window->geometry())));
                frame = frameOf(window);
            });
            ResBox->ShowModal();
            QVERIFY2(centredOnScreen(frame),
                     qPrintable(
                         QStringLiteral("showing %1: frame %2").arg(showing).arg(describe(frame))));
        }
        MainBox->hide();
    }

    // Help asked for in the main window, in the rules window and in the
    // casting window that follows it: each time next to the asking window and
    // whole on the screen, in the size the user gave it.
    void helpOpensBesideTheAskingWindow() {
        ViewerHelp help(QStringLiteral(VIRDANA_SOURCE_DIR "/data/mirvane.hlp"));
        TestProgram program(standardDataFiles(), [&](FakeServices& f) { f.services.help = &help; });
        showMainWindow();
        const auto askForHelp = [&](QWidget* asker) {
            asker->activateWindow();
            QTRY_VERIFY(asker->isActiveWindow());
            QTest::keyClick(asker, Qt::Key_F1);
            THelpViewer* viewer = help.viewer();
            QVERIFY(viewer);
            QTRY_VERIFY2(
                viewer->isActiveWindow() && framed(viewer) &&
                    screenArea().contains(frameOf(viewer)),
                qPrintable(QStringLiteral("%1: active %2, frame %3, client %4")
                               .arg(asker->objectName())
                               .arg(viewer->isActiveWindow())
                               .arg(describe(frameOf(viewer)), describe(viewer->geometry()))));
            QTRY_VERIFY2(besideOrOver(frameOf(viewer), frameOf(asker)),
                         qPrintable(describe(frameOf(viewer)) + QStringLiteral(" / ") +
                                    describe(frameOf(asker))));
        };
        const auto closeByEsc = [&] {
            QTest::keyClick(help.viewer(), Qt::Key_Escape);
            QTRY_VERIFY(!help.viewer()->isVisible());
        };
        // Whatever fails, no window stays open to hold up the next test.
        const auto closeAll = qScopeGuard([&] {
            if (help.viewer())
                help.viewer()->hide();
            MainBox->hide();
        });
        askForHelp(MainBox);
        if (QTest::currentTestFailed())
            return;
        // The user makes it smaller.
        const QSize chosen(520, 380);
        help.viewer()->resize(chosen);
        QTRY_COMPARE(help.viewer()->size(), chosen);
        closeByEsc();
        if (QTest::currentTestFailed())
            return;
        whenModal("TAgreeBox", [&](QWidget* rules) {
            whenModal("TMirvaneBox", [&](QWidget* casting) {
                const auto closeCasting = qScopeGuard([casting] { casting->close(); });
                askForHelp(casting);
                QCOMPARE(help.viewer()->size(), chosen);
                closeByEsc();
            });
            const auto closeRules = qScopeGuard([rules] { rules->close(); });
            askForHelp(rules);
            QCOMPARE(help.viewer()->size(), chosen);
        });
        MainBox->BookButtonClick();
    }

    // The switch takes the focus while the main window grows open, and its
    // focus ring is on the screen once the window is whole.
    void focusRingOfTheSwitchIsOnTheScreenAfterTheOpening() {
        QtAnimator animator;
        TestProgram program(standardDataFiles(), [&animator](FakeServices& fakes) {
            fakes.services.animator = &animator;
        });
        QWidget* ring = MainBox->findChild<QWidget*>(QStringLiteral("MusBoxFocusRing"));
        QVERIFY(ring);
        showMainWindow();
        QTRY_VERIFY(ring->isVisible() && MainBox->mask().isEmpty());
        const QPoint corner = ring->geometry().topLeft();
        const auto shownAt = [](QPoint place) {
            const QImage shown = MainBox->screen()->grabWindow(MainBox->winId()).toImage();
            return shown.pixelColor(shown.devicePixelRatio() * place);
        };
        QTRY_COMPARE(shownAt(corner), QColor(0x2B, 0x2B, 0x2B));
        MainBox->close();
    }
};

QTEST_MAIN(TestWindowFrames)
#include "tst_wm_frames.moc"
