// artgen: paints every picture of the program into the folder given on the command line.
//
//   artgen <folder> [picture...]
//
// Each picture is written twice: name.png at its own size and name@2x.png painted at
// twice the scale. Everything is seeded and saved with integer arithmetic of our own, so
// repeated runs, on any processor, give the same pixels.
#include "artgen.h"
#include "lettering.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    // Nothing is shown on screen; without a display the offscreen platform is enough.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: artgen <output folder> [picture name...]\n");
        return 2;
    }
    // Checked before anything is written: pictures set in a substitute font would
    // differ from the committed ones everywhere.
    for (art::Face face : art::kDecorFaces)
        art::requireDecorFace(face);
    const QString dir = args.at(1);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    art::Output out(dir);
    out.setOnly(args.mid(2));
    art::mainWindowArt(out);
    art::toolbarArt(out);
    art::speakerArt(out);
    art::castArt(out);
    art::resultArt(out);
    art::rulesArt(out);
    art::journalArt(out);
    art::dreamArt(out);
    art::aboutArt(out);
    art::horoscopeArt(out);
    const bool icon = art::iconArt(out, dir);

    std::printf("%d files, %lld bytes\n", out.count(), static_cast<long long>(out.bytes()));
    return out.ok() && icon ? 0 : 1;
}
