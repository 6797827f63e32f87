// Mounts and frames: translucent paper panels with a fine double rule, a silk-mounted
// banner, a rolled scroll and small red marks for lists.
#pragma once

#include "canvas.h"
#include "palette.h"

#include <cstdint>

namespace art {

struct PanelStyle {
    QColor fill = palette::panel;
    double opacity = 0.82;
    double radius = 4;
    double shadow = 6; // width of the soft shadow around the panel
    bool frame = true; // fine double rule inside the edge
    QColor frameInk = QColor(0x5A, 0x4A, 0x3A);
    double frameInset = 5;
    bool corners = true; // key-pattern hooks in the corners
};

void drawPanel(QPainter& p, const Canvas& c, const QRectF& rect, const PanelStyle& style);

// A squared spiral hook, the corner of a key-pattern border; `dir` picks the corner
// (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left).
void drawKeyCorner(QPainter& p, QPointF corner, double size, int dir, const QColor& ink,
                   double pen);

// A horizontal banner mounted on silk, with wooden rollers at both ends.
void drawBanner(QPainter& p, const Canvas& c, const QRectF& rect, std::uint32_t seed);

// A rolled scroll lying at `angle` degrees, with a red tie around its middle.
void drawRolledScroll(QPainter& p, QPointF centre, double length, double thickness, double angle);

// A small red diamond, for marking items of a list.
void drawBullet(QPainter& p, QPointF centre, double size, const QColor& colour = palette::seal);

} // namespace art
