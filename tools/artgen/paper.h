// Paper and air: the warm ground every picture is painted on, soft bands of mist and
// veils that calm the places where the program puts its own controls.
#pragma once

#include "canvas.h"
#include "palette.h"

#include <QList>

#include <cstdint>
#include <limits>

namespace art {

struct PaperStyle {
    QColor base = palette::paper;
    double blotch = 0.03;   // soft cloudy unevenness of the sheet
    double fibres = 1.0;    // how many fibres show through
    double vignette = 0.07; // darkening towards the edges of the sheet
    std::uint32_t seed = 1;
};

// Fills the area (the whole canvas by default) with textured paper.
void paintPaper(QPainter& p, const Canvas& c, const PaperStyle& style);
void paintPaper(QPainter& p, const Canvas& c, const QRectF& area, const PaperStyle& style);

struct MistBand {
    double y = 0;           // centre line
    double halfHeight = 20; // soft extent above and below
    double strength = 0.8;
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    double skew = 0; // the band rises by this much per 100 px to the right
    std::uint32_t seed = 7;
    QColor colour = palette::paper;
};

// A drifting horizontal band of mist, torn by noise.
void paintMist(QPainter& p, const Canvas& c, const MistBand& band);

// A soft-edged rectangle that pulls everything beneath it towards `ground`: full
// strength inside `rect`, fading out over `feather` logical units outside it.
void paintVeil(QPainter& p, const Canvas& c, const QRectF& rect, double feather, double strength,
               const QImage& ground);

// Several such rectangles at once; where they overlap the strongest weight wins, so the
// ground stays exact inside every one of them.
void paintVeil(QPainter& p, const Canvas& c, const QList<QRectF>& rects, double feather,
               double strength, const QImage& ground);

// Same, with a plain colour instead of a ground image.
void paintVeil(QPainter& p, const Canvas& c, const QRectF& rect, double feather, double strength,
               const QColor& colour);

// Distance-based weight of a feathered rectangle: 1 inside, 0 beyond `feather`.
double rectWeight(const QRectF& rect, double feather, double x, double y);

} // namespace art
