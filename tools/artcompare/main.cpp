// artcompare: checks the generator's pictures against the committed ones.
//
//   artcompare <committed folder> <generated folder> <difference folder>
//
// Prints one line for each problem and exits with 1 when there is any; a difference
// picture for each picture whose pixels are off goes into the difference folder.
#include "artcompare.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: artcompare <committed folder> <generated folder> "
                             "<difference folder>\n");
        return 2;
    }
    for (int i : {1, 2}) {
        if (!QDir(args[i]).exists()) {
            std::fprintf(stderr, "art: no folder %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    const artcompare::FolderReport report = artcompare::compareFolders(args[1], args[2], args[3]);
    for (const QString& problem : report.problems)
        std::fprintf(stderr, "art: %s\n", qPrintable(problem));
    if (!report.problems.isEmpty()) {
        std::fprintf(stderr,
                     "art: the generated pictures differ from the committed ones "
                     "(alpha must be identical, colour within %d level)\n",
                     artcompare::kColourTolerance);
        return 1;
    }
    std::printf("art: %d pictures agree with the committed ones (%lld pixels in %d of them "
                "a level apart)\n",
                report.compared, static_cast<long long>(report.pixelsNearby),
                report.picturesNearby);
    return 0;
}
