// Cast coins with square holes, the trigrams and the sign of yin and yang.
#pragma once

#include "canvas.h"

#include <cstdint>

namespace art {

enum class Metal { Bronze, Brass, OldBronze };

struct CoinStyle {
    Metal metal = Metal::Bronze;
    bool trigrams = false; // the eight trigrams instead of four signs
    std::uint32_t seed = 1;
    double rotation = 0; // degrees
    bool shadow = true;
    double wear = 1.0; // how much patina and grime has gathered
};

// A coin of `radius` around `centre`; the square hole is left open.
void drawCoin(QPainter& p, const Canvas& c, QPointF centre, double radius, const CoinStyle& style);

// A trigram: three lines, bit 0 the lowest; a set bit is an unbroken line. The lines are
// laid across `angle` (radians, 0: the trigram stands upright).
void drawTrigram(QPainter& p, QPointF centre, double width, int bits, double angle,
                 const QColor& colour, double thickness, double spacing);

// The eight trigrams in the order they take around a circle, clockwise from the top.
extern const int kTrigramCircle[8];

// The yin-yang sign; `rotation` in degrees.
void drawYinYang(QPainter& p, QPointF centre, double radius, const QColor& dark,
                 const QColor& light, double rotation);

} // namespace art
