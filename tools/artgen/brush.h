// The brush: strokes of varying width along a centre line, with pressed heads, tapering
// tails and dry bristle streaks where the ink runs out.
#pragma once

#include "palette.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <functional>

namespace art {

// Width factor along a stroke, t from 0 (where the brush lands) to 1 (where it lifts).
using Profile = std::function<double(double)>;

namespace profile {
Profile even();               // the same width all along, softly rounded ends
Profile taper();              // lands heavily and thins out to a point
Profile swell();              // thin, full in the middle, thin again: leaves, blades
Profile press();              // a press at both ends, a slightly lighter body: horizontal strokes
Profile flare();              // starts light, widens, ends in a sharp flat point
Profile drop();               // a short teardrop dot
Profile thinning(double end); // from 1 down to `end`, for twigs and branches
} // namespace profile

struct BrushStyle {
    QColor ink = palette::ink;
    double dry = 0; // share of the tail where bristles run dry (0..1)
    int bristles = 7;
    double rough = 0.08; // unevenness of the stroke edges
    bool roundCaps = true;
    std::uint32_t seed = 1;
};

// A smooth curve through the given points (Catmull-Rom turned into cubic Béziers).
QPainterPath smoothPath(const QList<QPointF>& points);

// Lays a stroke along `centre`; its width is `width * profile(t)`.
void brushStroke(QPainter& p, const QPainterPath& centre, double width, const Profile& profile,
                 const BrushStyle& style = {});
void brushStroke(QPainter& p, const QList<QPointF>& points, double width, const Profile& profile,
                 const BrushStyle& style = {});

// A brushed arrow along `shaft`, with a two-stroke head at its end.
void brushArrow(QPainter& p, const QPainterPath& shaft, double width, const QColor& ink,
                std::uint32_t seed);

} // namespace art
