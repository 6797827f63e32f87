// Times the start of the program: the data files as shipped plus a journal of
// a thousand castings, all windows created in their order (the loads of the
// main window and the dream book included), and the first paint of the main
// window. Prints the best and the median of several runs.
#include "app/mainform.h"
#include "app/program.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 15;

QByteArray shipped(const char* name) {
    QFile file(QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

DataFiles startFiles() {
    DataFiles files;
    for (const char* name : {"mirvane.dat", "orven.dat", "sleep.dat"})
        files[QLatin1String(name)] = shipped(name);
    QStringList journal;
    for (int k = 0; k < 1000; ++k)
        journal << QStringLiteral("13.12.2026  10:%1:00").arg(k % 60, 2, 10, QChar(u'0'))
                << QString::number(k % 64 + 1);
    files[QStringLiteral("Log.txt")] = cp1251Lines(journal);
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const DataFiles files = startFiles();
    std::vector<double> create, paint;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        TestProgram program(files);
        create.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        MainBox->grab();
        paint.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    for (auto* times : {&create, &paint}) {
        std::sort(times->begin(), times->end());
        std::printf("%-44s best %7.2f ms   median %7.2f ms\n",
                    times == &create ? "loads and all windows created"
                                     : "first paint of the main window",
                    times->front(), (*times)[times->size() / 2]);
    }
    return 0;
}
