// Entry of the program: the application object, its title and translations,
// the desktop services, the shared state of the run, the windows in their
// order, and the message loop.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/help.h"
#include "platform/look.h"
#include "platform/printing.h"
#include "platform/randomsource.h"
#include "platform/session.h"
#include "platform/soundmodule.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Runs a piece of work once, after the first paint of a window has been
// drawn: what the window does not need to be seen waits until it is.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

int main(int argc, char* argv[]) {
    // Reading the system's font configuration, which the first label waits
    // for, needs neither the window system nor the rest of the start and runs
    // beside it on another processor; so does the short-lived program that
    // counts the sound-recording devices, which the main window asks for. The
    // sound module and its libraries are loaded only once the main window
    // has been drawn (below).
    std::thread fontConfiguration([] { FcInit(); });
    auto sound = std::make_unique<SoundModule>(
        SoundModule::besideProgram(), SoundModule::counterBesideProgram(),
        SoundModule::CountDeadline, SoundModule::Load::OnRequest);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вирдана"));
    // The desktop matches the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.virdana.Virdana"));
    QApplication::setQuitOnLastWindowClosed(true);

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    fontConfiguration.join();
    installFontSubstitutions();

    QtAnimator animator;
    QtMessageBoxes messages;
    DesktopShell shell;
    ViewerHelp help(QStringLiteral("mirvane.hlp"));
    ThreadPauser pauser;
    SystemClock clock;
    SeededRandom random;
    SystemSessionEnd session;
    QtPrinterSetup printerSetup;
    Services services{&sound->cues(), &sound->music(), &sound->capture(), &animator, &messages,
                      &shell,         &help,           &pauser,           &clock,    &random,
                      &session,       &printerSetup};

    RunState state(sound->cues());
    CreateWindows(services, state);
    // Once the main window is on the screen, the sound module is loaded on
    // its own thread (the music, opened and started meanwhile, begins a
    // moment later) and the icon is looked up in the desktop's icon theme:
    // reading the theme's index takes longer than drawing the window, and the
    // window gets its icon a moment later.
    new AfterFirstPaint(MainBox, [&sound] {
        sound->startLoading();
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ru.virdana.Virdana")));
    });
    // A window that is not drawn soon (started minimised, or on another
    // desktop) does not hold the music back for longer than a second.
    QTimer::singleShot(1000, MainBox, [&sound] { sound->startLoading(); });
    MainBox->show();
    const int result = QApplication::exec();
    DestroyWindows();
    // The music player is an object of the GUI thread: it ends before the
    // application object does. A load still running is waited for; one that
    // never started is not started.
    sound.reset();
    return result;
}
