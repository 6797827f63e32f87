/*
 * Compares a folder of committed art against a freshly generated one, matching files by their path
 * relative to each folder. compareFolders unites both file lists, reports any file found on one
 * side only, and sends each shared file to compareDrawing when its name ends in .svg, or to
 * comparePicture otherwise. Drawings are compared as text in which numbers may differ by up to
 * kDrawingTolerance. Pictures are converted to ARGB32 and compared pixel by pixel; small channel
 * differences count as nearby rather than off. For a picture with pixels off, a difference picture
 * is saved under diffDir at the same relative path.
 */
#include "artcompare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace artcompare {

namespace {

// The difference of the worst channel, or -1 when the pixels agree exactly.
int channelDistance(QRgb a, QRgb b) {
    // Identical pixels need no further look; -1 keeps "equal" apart from a real distance of 0,
    // which cannot occur here.
    if (a == b)
        return -1;
    // Two fully transparent pixels agree whatever their colour channels hold, so hidden colour
    // under zero alpha is never reported.
    if (qAlpha(a) == 0 && qAlpha(b) == 0)
        return -1;
    // The largest of the four channel differences, e.g. (255,10,20,30) against (255,13,20,25)
    // gives max(0,3,0,5) = 5.
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

bool beyondTolerance(QRgb a, QRgb b) {
    // Any alpha difference is beyond tolerance however small; otherwise only a distance above
    // kColourTolerance is, and -1 for equal pixels never is.
    return qAlpha(a) != qAlpha(b) || channelDistance(a, b) > kColourTolerance;
}

QImage straight(const QImage& image) {
    // A fixed, non-premultiplied format lets the scan lines below be read as QRgb arrays; a null
    // image stays null and is caught by the caller.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString hex(QRgb c) {
    // Eight zero-padded hex digits including alpha, e.g. opaque red 0xffff0000 becomes
    // "#ffff0000".
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// Every file of the folder and its subfolders, named relative to it.
QSet<QString> fileNames(const QString& dir) {
    const QDir root(dir);
    QSet<QString> names;
    // QDir::Files leaves out directories while Subdirectories recurses, so a nested file is named
    // like "icons/a.png" in both folders.
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.insert(root.relativeFilePath(it.next()));
    return names;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // An unreadable file yields empty bytes and is then compared as empty text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares one drawing (SVG text) present in both folders; returns the problem,
// if any.
QString compareDrawing(const QString& name, const QString& committedDir,
                       const QString& generatedDir) {
    const QString committed = QString::fromUtf8(readAll(QDir(committedDir).filePath(name)));
    const QString generated = QString::fromUtf8(readAll(QDir(generatedDir).filePath(name)));
    const DrawingDiff diff = compareDrawings(committed, generated);
    if (diff.same)
        return QString();
    // Quotes up to 40 characters from the reported position in each text, with line breaks turned
    // into spaces so the report stays on one line.
    return QStringLiteral("%1: the drawings differ at character %2: committed «%3», generated "
                          "«%4»")
        .arg(name)
        .arg(diff.at)
        .arg(committed.mid(diff.at, 40).replace(QLatin1Char('\n'), QLatin1Char(' ')),
             generated.mid(diff.at, 40).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// Compares one picture present in both folders; returns the problem, if any.
QString comparePicture(const QString& name, const QString& committedDir,
                       const QString& generatedDir, const QString& diffDir, FolderReport& report) {
    const QImage committed = straight(QImage(QDir(committedDir).filePath(name)));
    const QImage generated = straight(QImage(QDir(generatedDir).filePath(name)));
    if (committed.isNull())
        return QStringLiteral("%1: the committed file is not a picture").arg(name);
    if (generated.isNull())
        return QStringLiteral("%1: the generated file is not a picture").arg(name);
    // Sizes must match before comparePixels runs, since it walks the generated picture with the
    // committed picture's width and height.
    if (committed.size() != generated.size()) {
        return QStringLiteral("%1: size differs: committed %2 x %3, generated %4 x %5")
            .arg(name)
            .arg(committed.width())
            .arg(committed.height())
            .arg(generated.width())
            .arg(generated.height());
    }
    const PixelDiff diff = comparePixels(committed, generated);
    // Nearby pixels are added to the report even when the picture passes.
    report.pixelsNearby += diff.nearby;
    report.picturesNearby += diff.nearby > 0 ? 1 : 0;
    if (diff.off == 0)
        return QString();
    const QString diffPath = QDir(diffDir).filePath(name);
    // The subfolder is created first; if that fails, saving is not attempted and the message says
    // the difference picture was not written.
    const bool written = QDir().mkpath(QFileInfo(diffPath).path()) &&
                         differencePicture(committed, generated).save(diffPath, "PNG");
    return QStringLiteral("%1: %2 of %3 pixels off; worst at (%4, %5): committed %6, "
                          "generated %7; difference picture %8")
        .arg(name)
        .arg(diff.off)
        .arg(qsizetype(committed.width()) * committed.height())
        .arg(diff.worstAt.x())
        .arg(diff.worstAt.y())
        .arg(hex(diff.committed), hex(diff.generated),
             written ? diffPath : QStringLiteral("not written (%1)").arg(diffPath));
}

} // namespace

DrawingDiff compareDrawings(const QString& committed, const QString& generated) {
    // An optional minus, digits and an optional fraction; ".5" matches only "5", leaving "." as
    // text that must agree exactly.
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    DrawingDiff diff;
    qsizetype a = 0;
    qsizetype b = 0;
    // Each round compares the text up to the next number on both sides, then the two numbers,
    // until both texts are used up.
    while (a < committed.size() || b < generated.size()) {
        const QRegularExpressionMatch ma = number.match(committed, a);
        const QRegularExpressionMatch mb = number.match(generated, b);
        const qsizetype endA = ma.hasMatch() ? ma.capturedStart() : committed.size();
        const qsizetype endB = mb.hasMatch() ? mb.capturedStart() : generated.size();
        // The text between the numbers must agree exactly.
        if (QStringView(committed).mid(a, endA - a) != QStringView(generated).mid(b, endB - b) ||
            ma.hasMatch() != mb.hasMatch()) {
            // The position given is where the differing stretch of text starts in the committed
            // text, not the first differing character.
            diff.same = false;
            diff.at = a;
            return diff;
        }
        // No number is left on either side and the tails have agreed, so the drawings count as the
        // same.
        if (!ma.hasMatch())
            break;
        // Numbers are compared by value, so "1.5" and "1.50" agree, as do values whose difference
        // stays within kDrawingTolerance.
        if (std::abs(ma.captured().toDouble() - mb.captured().toDouble()) > kDrawingTolerance) {
            diff.same = false;
            diff.at = ma.capturedStart();
            return diff;
        }
        // Each side advances past its own match, because equal values may be written with
        // different lengths.
        a = ma.capturedEnd();
        b = mb.capturedEnd();
    }
    return diff;
}

PixelDiff comparePixels(const QImage& committed, const QImage& generated) {
    PixelDiff diff;
    for (int y = 0; y < committed.height(); ++y) {
        // Both pictures must already be ARGB32 and of the same size; compareFolders gets that
        // through comparePicture.
        const auto* a = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(generated.constScanLine(y));
        for (int x = 0; x < committed.width(); ++x) {
            const int distance = channelDistance(a[x], b[x]);
            if (distance < 0)
                continue;
            if (!beyondTolerance(a[x], b[x])) {
                ++diff.nearby;
                continue;
            }
            // The first off pixel is always recorded; after that only a strictly larger distance
            // replaces it, so among equal distances the earliest in row order is kept.
            if (++diff.off == 1 || distance > diff.worst) {
                diff.worst = distance;
                diff.worstAt = QPoint(x, y);
                diff.committed = a[x];
                diff.generated = b[x];
            }
        }
    }
    return diff;
}

QImage differencePicture(const QImage& committed, const QImage& generated) {
    // Opaque output in which blue marks an alpha difference, red a difference beyond tolerance,
    // pale yellow a nearby difference, and light grey agreement.
    QImage out(committed.size(), QImage::Format_RGB32);
    for (int y = 0; y < committed.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(generated.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < committed.width(); ++x) {
            if (qAlpha(a[x]) != qAlpha(b[x])) {
                line[x] = qRgb(0, 0, 255);
            } else if (beyondTolerance(a[x], b[x])) {
                line[x] = qRgb(255, 0, 0);
            } else if (channelDistance(a[x], b[x]) >= 0) {
                line[x] = qRgb(255, 240, 160);
            } else {
                // The picture itself, light and grey, over white where it is transparent.
                const int grey = qGray(a[x]) * qAlpha(a[x]) / 255 + 255 - qAlpha(a[x]);
                // Squeezes 0..255 into 190..255 so that agreeing areas stay pale behind the marks,
                // e.g. grey 100 becomes 190 + 6500/255 = 215.
                const int v = 190 + grey * 65 / 255;
                line[x] = qRgb(v, v, v);
            }
        }
    }
    return out;
}

FolderReport compareFolders(const QString& committedDir, const QString& generatedDir,
                            const QString& diffDir) {
    const QSet<QString> committed = fileNames(committedDir);
    const QSet<QString> generated = fileNames(generatedDir);
    // The union of both lists, sorted, so problems come out in a stable alphabetical order.
    QStringList names = (committed + generated).values();
    names.sort();
    FolderReport report;
    for (const QString& name : names) {
        if (!generated.contains(name)) {
            report.problems
                << QStringLiteral("%1: committed, but the generator did not write it").arg(name);
        } else if (!committed.contains(name)) {
            report.problems
                << QStringLiteral("%1: written by the generator, but not committed").arg(name);
        } else {
            // Counts every file present on both sides, whether it passes or not.
            ++report.compared;
            const QString problem =
                name.endsWith(QLatin1String(".svg"))
                    ? compareDrawing(name, committedDir, generatedDir)
                    : comparePicture(name, committedDir, generatedDir, diffDir, report);
            if (!problem.isEmpty())
                report.problems << problem;
        }
    }
    return report;
}

} // namespace artcompare
