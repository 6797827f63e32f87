// Entry of the program: the application object, its title and translations,
// the windows in their order, and the message loop.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/help.h"
#include "platform/look.h"
#include "platform/nosound.h"
#include "platform/randomsource.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// The desktop session ending or the system shutting down sends SIGTERM (or
// SIGHUP): the main window is asked to close like any other close request.
void watchTerminationSignals(QObject* context) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        if (MainBox)
            MainBox->close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вирдана"));
    QApplication::setQuitOnLastWindowClosed(true);

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    installFontSubstitutions();

    NoSoundCues cues;
    NoMusic music;
    NoCaptureDevices capture;
    QtAnimator animator;
    QtMessageBoxes messages;
    DesktopShell shell;
    ViewerHelp help(QStringLiteral("mirvane.hlp"));
    ThreadPauser pauser;
    SystemClock clock;
    SeededRandom random;
    Services services{&cues,  &music, &capture, &animator, &messages,
                      &shell, &help,  &pauser,  &clock,    &random};

    CreateWindows(services);
    watchTerminationSignals(MainBox);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, MainBox,
                     [](QSessionManager&) { MainBox->sessionEnding(); });
    MainBox->show();
    const int result = QApplication::exec();
    DestroyWindows();
    return result;
}
