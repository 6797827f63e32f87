/*
 * Draws frames and mounts with QPainter. drawPanel lays a soft shadow through a Layer, fills a
 * rounded rectangle, and adds a double rule with key-pattern corners from drawKeyCorner.
 * drawBanner reuses drawPanel for its shadow alone, then paints silk, brocade, a paper band and
 * two rollers. drawRolledScroll and drawBullet stand alone, and each public function saves and
 * restores around its own pen, brush and transform changes.
 */
#include "ornaments.h"

#include "noise.h"
#include "paper.h"

#include <QPainterPath>

#include <cmath>

namespace art {

void drawKeyCorner(QPainter& p, QPointF corner, double s, int dir, const QColor& ink, double pen) {
    // Drawn for the top-left corner, then mirrored.
    const double sx = (dir == 1 || dir == 2) ? -1 : 1, sy = (dir >= 2) ? -1 : 1;
    auto at = [&](double u, double v) {
        return corner + QPointF(sx * u * s, sy * v * s);
    };
    QPainterPath path;
    // An L runs s along two edges, then a squared hook spirals inward from (0.75, 0.25) to end at
    // (0.55, 0.5), in units of s.
    path.moveTo(at(1.0, 0.0));
    path.lineTo(at(0.0, 0.0));
    path.lineTo(at(0.0, 1.0));
    path.moveTo(at(0.75, 0.25));
    path.lineTo(at(0.25, 0.25));
    path.lineTo(at(0.25, 0.75));
    path.lineTo(at(0.55, 0.75));
    path.lineTo(at(0.55, 0.5));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    p.restore();
}

void drawPanel(QPainter& p, const Canvas& c, const QRectF& r, const PanelStyle& s) {
    if (s.shadow > 0) {
        // The shadow layer reaches two shadow widths past the panel. Its body is shifted 0.2
        // shadow right and 0.4 down, and it is drawn before the fill covers it.
        Layer shade(c, r.adjusted(-s.shadow * 2, -s.shadow * 2, s.shadow * 2, s.shadow * 2));
        const Rgbf dark = Rgbf::of(QColor(0x4A, 0x40, 0x30));
        const QRectF body =
            r.adjusted(s.shadow * 0.2, s.shadow * 0.4, s.shadow * 0.2, s.shadow * 0.4);
        shade.shade([&](double x, double y) {
            return premul(dark, 0.16 * rectWeight(body, s.shadow * 1.6, x, y));
        });
        shade.drawOn(p);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(s.fill, s.opacity));
    p.drawRoundedRect(r, s.radius, s.radius);
    if (s.frame) {
        // Example: a 200 × 100 panel with inset 5 gets an outer rule of 190 × 90 and a thinner,
        // fainter inner rule of 185 × 85.
        const QRectF outer = r.adjusted(s.frameInset, s.frameInset, -s.frameInset, -s.frameInset);
        const QRectF inner = outer.adjusted(2.5, 2.5, -2.5, -2.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(s.frameInk, 0.75), 1.0));
        p.drawRect(outer);
        p.setPen(QPen(withAlpha(s.frameInk, 0.55), 0.5));
        p.drawRect(inner);
        if (s.corners) {
            const double k = 9, pen = 0.9;
            const QColor ink = withAlpha(s.frameInk, 0.8);
            // Hooks 9 units in size sit 3 units inside the inner rule, one per corner in dir
            // order.
            drawKeyCorner(p, inner.topLeft() + QPointF(3, 3), k, 0, ink, pen);
            drawKeyCorner(p, inner.topRight() + QPointF(-3, 3), k, 1, ink, pen);
            drawKeyCorner(p, inner.bottomRight() + QPointF(-3, -3), k, 2, ink, pen);
            drawKeyCorner(p, inner.bottomLeft() + QPointF(3, -3), k, 3, ink, pen);
        }
    }
    p.restore();
}

// Leaves its pen and brush set on the painter; drawBanner calls it inside a save/restore pair.
static void roller(QPainter& p, QPointF top, double height, double thick) {
    QLinearGradient g(top.x() - thick / 2, 0, top.x() + thick / 2, 0);
    g.setColorAt(0, palette::woodDark);
    g.setColorAt(0.4, palette::woodLight);
    g.setColorAt(1, palette::woodDark.darker(130));
    p.setPen(QPen(palette::woodDark.darker(150), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(top.x() - thick / 2, top.y(), thick, height), thick * 0.3,
                      thick * 0.3);
    // Knobs at both ends.
    QRadialGradient k(top + QPointF(-thick * 0.2, 0), thick);
    k.setColorAt(0, palette::brassLight);
    k.setColorAt(1, palette::brassDark);
    p.setBrush(k);
    // The brass caps are 1.5 × thick wide. The upper one spans from 0.6 thick above the top to 0.4
    // below it, and the lower one mirrors it at the bottom.
    p.drawRoundedRect(
        QRectF(top.x() - thick * 0.75, top.y() - thick * 0.6, thick * 1.5, thick * 1.0), 1.5, 1.5);
    p.drawRoundedRect(
        QRectF(top.x() - thick * 0.75, top.y() + height - thick * 0.4, thick * 1.5, thick * 1.0),
        1.5, 1.5);
}

void drawBanner(QPainter& p, const Canvas& c, const QRectF& r, std::uint32_t seed) {
    // Example: a banner 50 high gives a roll of 8 and silk inset 4.8 from each side. The paper
    // band sits a further 9.6 in and 7 from the top and bottom.
    const double roll = r.height() * 0.16;
    const QRectF silk = r.adjusted(roll * 0.6, 0, -roll * 0.6, 0);
    // A faint shadow beneath, so the banner seems to hang just above the sheet.
    PanelStyle shadowOnly;
    // Zero opacity and no frame leave only the panel's shadow showing under the silk.
    shadowOnly.opacity = 0;
    shadowOnly.frame = false;
    shadowOnly.shadow = 5;
    drawPanel(p, c, silk, shadowOnly);
    p.save();
    QLinearGradient g(0, silk.top(), 0, silk.bottom());
    g.setColorAt(0, QColor(0x8E, 0xA3, 0x98));
    g.setColorAt(1, QColor(0x6F, 0x86, 0x7C));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(silk);
    // Brocade: a faint pattern of small lozenges woven into the silk.
    Rng rng(seed);
    p.setBrush(withAlpha(QColor(0xD9, 0xC9, 0x8E), 0.22));
    for (double x = silk.left() + 4; x < silk.right() - 2; x += 8)
        for (double y = silk.top() + 3; y < silk.bottom() - 2; y += 6)
            p.drawEllipse(QPointF(x + (int(y) % 2) * 2, y), 1.0, 0.6);
    const QRectF paperBand =
        silk.adjusted(roll * 1.2, r.height() * 0.14, -roll * 1.2, -r.height() * 0.14);
    QLinearGradient pg(0, paperBand.top(), 0, paperBand.bottom());
    pg.setColorAt(0, palette::paperLight);
    pg.setColorAt(1, palette::paper);
    p.setBrush(pg);
    p.drawRect(paperBand);
    p.setPen(QPen(withAlpha(QColor(0xB8, 0x9A, 0x52), 0.9), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(paperBand.adjusted(-1.2, -1.2, 1.2, 1.2));
    p.restore();
    p.save();
    // Each roller is centred half a roll in from its end and overhangs the banner by 0.1 roll
    // above and below.
    roller(p, QPointF(r.left() + roll * 0.5, r.top() - roll * 0.1), r.height() + roll * 0.2, roll);
    roller(p, QPointF(r.right() - roll * 0.5, r.top() - roll * 0.1), r.height() + roll * 0.2, roll);
    p.restore();
}

void drawRolledScroll(QPainter& p, QPointF centre, double length, double thick, double angle) {
    p.save();
    // Everything below is drawn in a frame centred on `centre` and turned by `angle`, with the
    // length along the local x axis. The closing restore undoes the transform.
    p.translate(centre);
    p.rotate(angle);
    const QRectF body(-length / 2, -thick / 2, length, thick);
    QLinearGradient g(0, -thick / 2, 0, thick / 2);
    g.setColorAt(0, palette::paperShade);
    g.setColorAt(0.3, palette::paperLight);
    g.setColorAt(1, QColor(0xB8, 0xA4, 0x7E));
    p.setPen(QPen(withAlpha(palette::inkWarm, 0.8), 0.6));
    p.setBrush(g);
    p.drawRect(body);
    // Silk wrapping band and the rod ends.
    QLinearGradient silk(0, -thick / 2, 0, thick / 2);
    silk.setColorAt(0, QColor(0x5E, 0x7C, 0x73));
    silk.setColorAt(0.35, QColor(0x8C, 0xA8, 0x9C));
    silk.setColorAt(1, QColor(0x3E, 0x56, 0x50));
    p.setBrush(silk);
    // Silk bands cover the outer 16% of the length at each end. The rods then stick out 0.45 thick
    // beyond the body.
    p.drawRect(QRectF(-length / 2, -thick / 2, length * 0.16, thick));
    p.drawRect(QRectF(length / 2 - length * 0.16, -thick / 2, length * 0.16, thick));
    QLinearGradient rod(0, -thick * 0.35, 0, thick * 0.35);
    rod.setColorAt(0, palette::woodLight);
    rod.setColorAt(1, palette::woodDark);
    p.setBrush(rod);
    p.drawRoundedRect(QRectF(-length / 2 - thick * 0.45, -thick * 0.32, thick * 0.5, thick * 0.64),
                      1, 1);
    p.drawRoundedRect(QRectF(length / 2 - thick * 0.05, -thick * 0.32, thick * 0.5, thick * 0.64),
                      1, 1);
    // The red tie with its hanging ends.
    p.setPen(QPen(palette::seal, thick * 0.16, Qt::SolidLine, Qt::RoundCap));
    // The tie slants slightly across the body, and both hanging ends start from its lower end.
    p.drawLine(QPointF(-thick * 0.1, -thick / 2), QPointF(thick * 0.1, thick / 2));
    p.drawLine(QPointF(thick * 0.1, thick / 2), QPointF(thick * 0.5, thick * 1.4));
    p.drawLine(QPointF(thick * 0.1, thick / 2), QPointF(-thick * 0.2, thick * 1.5));
    p.restore();
}

void drawBullet(QPainter& p, QPointF c, double s, const QColor& colour) {
    QPolygonF d;
    // The diamond reaches s above and below the centre and 0.8 s to each side.
    d << c + QPointF(0, -s) << c + QPointF(s * 0.8, 0) << c + QPointF(0, s)
      << c + QPointF(-s * 0.8, 0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(d);
    p.restore();
}

} // namespace art
