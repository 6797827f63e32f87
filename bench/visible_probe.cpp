// Loaded into a program with LD_PRELOAD, ends the process as soon as its
// first top-level window has been painted and the window system has taken the
// picture. The whole-process time of such a run is the time from start to
// the first window on screen.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            // The painted picture goes to the window system after the paint
            // events; a round trip to the X server makes sure it has arrived.
            // Nothing else the program has queued runs before the end.
            QTimer::singleShot(0, [] {
                if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                    xcb_connection_t* connection = x11->connection();
                    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection),
                                                        nullptr));
                }
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

// The probe belongs to the measured process alone: the programs it starts
// (the counting program of the capture devices) run as they do without it,
// instead of loading the toolkit with the probe.
__attribute__((constructor)) void keepToThisProcess() {
    unsetenv("LD_PRELOAD");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
