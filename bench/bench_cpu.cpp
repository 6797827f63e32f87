// Processor time of the running program over a stretch of wall-clock time:
// the main window standing idle with the sound switch off, the same with the
// switch on and its indicator animated (a frame every 100 ms), and the result
// window with its text scrolling (the panel steps one pixel every 70 ms). The
// share of one core of each is its processor time less that of the idle main
// window over the same time. Run it on a real window system (an X server or
// Xvfb).
//
//   bench_cpu [SECONDS]
#include "app/mainform.h"
#include "app/program.h"
#include "platform/form.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

double processSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void waitMs(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor time over `seconds` of the event loop running.
double cpuOver(int seconds) {
    const double before = processSeconds();
    waitMs(seconds * 1000);
    return processSeconds() - before;
}

QByteArray shipped(const char* name) {
    QFile file(QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    DataFiles files = standardDataFiles();
    for (const char* name : {"mirvane.dat", "orven.dat", "sleep.dat"})
        files[QLatin1String(name)] = shipped(name);
    TestProgram program(files);
    MainBox->show();
    if (!QTest::qWaitForWindowExposed(MainBox))
        return 1;
    auto* soundSwitch = child<QCheckBox>(MainBox, "MusBox");
    soundSwitch->setChecked(false);
    waitMs(1000);
    const double idle = cpuOver(seconds);

    soundSwitch->setChecked(true);
    waitMs(500);
    const double animated = cpuOver(seconds);
    soundSwitch->setChecked(false);

    // Hexagram 1, whose text fills the panel.
    program.state.CurrentCasting.LowerTrigram = 1;
    program.state.CurrentCasting.UpperTrigram = 1;
    ResBox->show();
    if (!QTest::qWaitForWindowExposed(ResBox))
        return 1;
    waitMs(1000);
    const double scrolling = cpuOver(seconds);
    ResBox->hide();

    const auto print = [&](const char* what, double cpu) {
        const double share = 100.0 * (cpu - idle) / seconds;
        std::printf("%-34s %9.2f %% of a core   goal  1.00 %%   ratio %5.2f (%d s, less the idle "
                    "main window's %.2f %%)\n",
                    what, share, share / 1.0, seconds, 100.0 * idle / seconds);
    };
    print("scrolling text", scrolling);
    print("sound indicator animation", animated);
    return 0;
}
