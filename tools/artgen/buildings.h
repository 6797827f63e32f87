// Garden architecture painted with a fine brush: pavilions with upturned eaves, a
// pagoda, an arched bridge, and the small life of the lake (boats, birds).
#pragma once

#include "palette.h"

#include <QPainter>
#include <QPointF>

#include <cstdint>

namespace art {

struct PavilionStyle {
    int tiers = 1;       // one or two roofs
    bool stilts = false; // stands over the water on piles
    bool railing = true;
    double bodyHeight = 0.55; // height of the open hall, as a share of the width
    QColor roof = QColor(0x33, 0x3B, 0x3E);
    QColor pillars = palette::lacquer;
    double opacity = 1.0;
};

// `base` is the middle of the floor line; `width` the distance between the outer pillars.
void drawPavilion(QPainter& p, QPointF base, double width, const PavilionStyle& style);

// A many-tiered pagoda standing on `base`.
void drawPagoda(QPainter& p, QPointF base, double width, int tiers, const QColor& ink,
                double opacity = 1.0);

// A single hump-backed stone bridge between two points on the banks.
void drawBridge(QPainter& p, QPointF left, QPointF right, double rise, const QColor& ink);

// A small boat with a fisherman under a straw hat.
void drawBoat(QPainter& p, QPointF centre, double length, bool facingRight, const QColor& ink);

// A few distant birds, each a pair of brushed wings.
void drawBirds(QPainter& p, QPointF centre, int count, double size, std::uint32_t seed,
               const QColor& ink);

// Upturned roof shape: eaves at `eaveY` spanning `eaveWidth`, ridge `height` above them.
QPainterPath roofPath(QPointF centre, double eaveY, double eaveWidth, double ridgeWidth,
                      double height, double lift);

} // namespace art
