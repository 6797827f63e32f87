// Pieces shared by the landscape pictures: washes of sky, a hazy sun, banks of land and
// the way reflections are captured for the water.
#pragma once

#include "canvas.h"
#include "mountains.h"
#include "palette.h"

#include <functional>

namespace art {

// A soft vertical wash from `top` colour at y0 to nothing at y1.
void paintSkyWash(QPainter& p, const Canvas& c, const QColor& top, double y0, double y1,
                  double strength);

// A hazy disc of the sun (or moon) seen through mist.
void paintSun(QPainter& p, QPointF centre, double radius, const QColor& colour, double strength);

// A low bank of land along the water: a flat ridge whose wash stops at the water line.
struct Bank {
    double left = 0, right = 0; // horizontal extent
    double waterY = 300;        // the water line
    double height = 14;         // highest point above it
    std::uint32_t seed = 5;
    QColor colour = palette::deepGreen;
    double opacity = 0.7;
};
void paintBank(QPainter& p, const Canvas& c, const Bank& bank);

// Paints `draw` into an offscreen sheet, lays the sheet down on `p` and returns a copy
// of it, so that the same strokes can be reflected in water afterwards.
QImage paintCaptured(QPainter& p, const Canvas& c, const std::function<void(QPainter&)>& draw);

// A few flat ripple strokes on open water.
void paintRipples(QPainter& p, const QRectF& area, int count, std::uint32_t seed,
                  const QColor& ink);

} // namespace art
