// Compares the pictures the art generator writes with the committed ones by their
// decoded pixels. PNG bytes are no measure: zlib and libpng change them between versions.
// Colour gets one level of play: the committed pictures were saved through the toolkit's
// approximate unpremultiply, which is a level off in some half-transparent pixels and
// differs between processors, while the generator rounds exactly.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace artcompare {

// Colour channels may differ by this many levels (of 255); alpha must be identical.
// The colour of a fully transparent pixel is not compared.
inline constexpr int kColourTolerance = 1;

// How two decoded pictures of the same size differ.
struct PixelDiff {
    int off = 0;    // pixels beyond the tolerance
    int nearby = 0; // pixels that differ within the tolerance
    int worst = 0;  // largest difference of one channel among the pixels off
    QPoint worstAt; // where it is (the first such pixel, row by row)
    QRgb committed = 0, generated = 0;
};

// Both pictures in straight-alpha ARGB32 and of the same size.
PixelDiff comparePixels(const QImage& committed, const QImage& generated);

// A picture of where two pictures differ: the committed picture faded to grey, pixels
// within the tolerance pale yellow, colour beyond it red, any change of alpha blue.
QImage differencePicture(const QImage& committed, const QImage& generated);

// Drawings (SVG text) agree when everything but their numbers is the same and every
// number is within this much of its counterpart: the numbers come from floating-point
// geometry, whose last digits may differ between processors.
inline constexpr double kDrawingTolerance = 0.01;

struct DrawingDiff {
    bool same = true;
    qsizetype at = 0; // where the committed text first differs
};
DrawingDiff compareDrawings(const QString& committed, const QString& generated);

struct FolderReport {
    QStringList problems;    // one line for each, empty when the folders agree
    int compared = 0;        // pictures present in both folders
    int picturesNearby = 0;  // of them, pictures with pixels a level apart
    qint64 pixelsNearby = 0; // all such pixels
};

// Compares every file of two folders and their subfolders: the same names; pictures of the
// same sizes with pixels within the tolerance; drawings (.svg) as above. Writes a
// difference picture, named like the picture, into `diffDir` for each picture whose pixels
// are off.
FolderReport compareFolders(const QString& committedDir, const QString& generatedDir,
                            const QString& diffDir);

} // namespace artcompare
