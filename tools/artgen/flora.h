// Trees, grasses and stones of the ink garden: pines with fans of needles, willows with
// hanging strands, trees of soft leaf dabs, reeds, bamboo and weathered rocks.
#pragma once

#include "palette.h"

#include <QPainter>
#include <QPointF>

#include <cstdint>

namespace art {

// A pine growing from `root`; `lean` tilts it (negative to the left).
void drawPine(QPainter& p, QPointF root, double height, double lean, std::uint32_t seed,
              const QColor& ink = palette::pineInk);

// A pine bough reaching in from the edge of the picture, from `from` to `to`.
void drawPineBranch(QPainter& p, QPointF from, QPointF to, double size, std::uint32_t seed,
                    const QColor& ink = palette::pineInk);

// A weeping willow; `spread` is the half-width of its crown.
void drawWillow(QPainter& p, QPointF root, double height, double spread, double lean,
                std::uint32_t seed);

// A willow bough reaching in from the edge, its strands hanging down about `hang`.
void drawWillowBough(QPainter& p, QPointF from, QPointF to, double hang, std::uint32_t seed);

// A broad-leaved tree with a crown of leaf dabs.
void drawLeafyTree(QPainter& p, QPointF root, double height, std::uint32_t seed,
                   const QColor& foliage = palette::leafGreen, double opacity = 1.0);

// A row of small distant trees along a bank, as upright dabs.
void drawTreeLine(QPainter& p, QPointF from, QPointF to, double height, std::uint32_t seed,
                  const QColor& ink, double opacity);

// A clump of reeds, some with seed heads, across `width`.
void drawReeds(QPainter& p, QPointF base, double width, double height, int count,
               std::uint32_t seed, const QColor& ink = palette::deepGreen);

// Bamboo: `stems` canes rising from `base` with leaves near the top.
struct BambooStyle {
    QColor cane = palette::bambooGreen;
    QColor leaves = QColor(0x3F, 0x70, 0x3E);
    QColor outline = palette::ink;
    double outlineWidth = 0; // 0: no outline, painterly; >0: crisp drawn look for icons
};
void drawBambooCane(QPainter& p, QPointF bottom, QPointF top, double width, int joints,
                    const BambooStyle& style);
void drawBambooLeaf(QPainter& p, QPointF stem, double angle, double length,
                    const BambooStyle& style, std::uint32_t seed);

// A weathered rock sitting on `base`.
void drawRock(QPainter& p, QPointF base, double width, double height, std::uint32_t seed,
              const QColor& tone = palette::rockGrey);

// Floating lotus leaves (flat ellipses with veins), optionally with a bud.
void drawLotusLeaf(QPainter& p, QPointF centre, double radius, std::uint32_t seed, bool bud);

} // namespace art
