// Entry of the program: the application object, its title and translations,
// the desktop services, the shared state of the run, the windows in their
// order, and the message loop.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/help.h"
#include "platform/look.h"
#include "platform/mediaplayer.h"
#include "platform/printing.h"
#include "platform/randomsource.h"
#include "platform/session.h"
#include "platform/sounddevice.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Вирдана"));
    // The desktop matches the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.virdana.Virdana"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ru.virdana.Virdana")));
    QApplication::setQuitOnLastWindowClosed(true);

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    installFontSubstitutions();

    // The device outlives the player and the cues that use it.
    SoundDevice device;
    DeviceCues cues(device);
    TMediaPlayer music(&device);
    SdlCaptureDevices capture;
    QtAnimator animator;
    QtMessageBoxes messages;
    DesktopShell shell;
    ViewerHelp help(QStringLiteral("mirvane.hlp"));
    ThreadPauser pauser;
    SystemClock clock;
    SeededRandom random;
    SystemSessionEnd session;
    QtPrinterSetup printerSetup;
    Services services{&cues, &music,  &capture, &animator, &messages, &shell,
                      &help, &pauser, &clock,   &random,   &session,  &printerSetup};

    RunState state(cues);
    CreateWindows(services, state);
    MainBox->show();
    const int result = QApplication::exec();
    DestroyWindows();
    return result;
}
