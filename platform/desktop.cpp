/*
 * Implements the desktop services of desktop.h with Qt: window animations, message boxes, opening
 * an address with the desktop's handler, and a plain thread sleep. The animations step a mask or
 * the opacity on the GUI thread and wait between frames in a nested event loop that holds back
 * user input. The information box runs its own nested loop, so the caller blocks while painting
 * and timers go on.
 */
#include "desktop.h"

#include "verror.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QRegion>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Each frame waits at least this long, so a 300 ms animation draws at most about 20 frames.
constexpr int FrameMs = 15;

// Prefers the modal dialog on top, so that a box opened from inside it stacks above it; otherwise
// the active window, which may be null, and the box is then unparented.
QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void showBlocking(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, ownerWindow());
    box.exec();
}

} // namespace

void waitExcludingInput(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtAnimator::showGrowing(QWidget* window, int milliseconds) {
    // The window must be non-null on entry. The pointer turns null if the window is deleted during
    // a wait, which is why each frame and the finish test it.
    QPointer<QWidget> w(window);
    const QSize full = w->size();
    // Starts from a single centred pixel, so the first paint after show reveals almost nothing.
    w->setMask(QRegion(full.width() / 2, full.height() / 2, 1, 1));
    if (!w->isVisible())
        w->show();
    QElapsedTimer clock;
    clock.start();
    while (w && clock.elapsed() < milliseconds) {
        // Example: a 200x100 window halfway through gives f 0.5 and a 100x50 mask at (50,25),
        // centred; qMax keeps at least one pixel while f is near 0.
        const double f = double(clock.elapsed()) / milliseconds;
        const int width = qMax(1, int(full.width() * f));
        const int height = qMax(1, int(full.height() * f));
        w->setMask(
            QRegion((full.width() - width) / 2, (full.height() - height) / 2, width, height));
        waitExcludingInput(FrameMs);
    }
    if (w) {
        w->clearMask();
        // What changed meanwhile outside the mask (a control that took the
        // focus, say) was not drawn then.
        w->update();
    }
}

void QtAnimator::hideFading(QWidget* window, int milliseconds) {
    QPointer<QWidget> w(window);
    // A hidden window returns at once, with no delay.
    if (!w->isVisible())
        return;
    QElapsedTimer clock;
    clock.start();
    while (w && clock.elapsed() < milliseconds) {
        w->setWindowOpacity(1.0 - double(clock.elapsed()) / milliseconds);
        waitExcludingInput(FrameMs);
    }
    if (w) {
        // Hidden before the opacity is restored, so the next showing starts fully opaque without a
        // visible flash now.
        w->hide();
        w->setWindowOpacity(1.0);
    }
}

void QtMessageBoxes::errorBox(const QString& text) {
    showBlocking(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(text));
}

void QtMessageBoxes::error(const QString& text) {
    showBlocking(QMessageBox::Critical, QStringLiteral("Error"), text);
}

void QtMessageBoxes::information(const QString& caption, const QString& text) {
    // Parented only so that the modal window showing it does not block it; it
    // is not modal itself, so that window still takes input.
    auto* box = new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok,
                                QApplication::activeModalWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // The loop also quits when the box is destroyed, whether it deleted itself on close or went
    // with its parent, so the call never outlives the box.
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    box->show();
    loop.exec();
}

bool DesktopShell::open(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void ThreadPauser::pause(int milliseconds) {
    // Blocks the calling thread; on the GUI thread nothing is painted meanwhile.
    QThread::msleep(milliseconds);
}
