/*
 * Draws buildings and scenery pieces (roofs, pavilions, pagodas, an arched bridge, a boat with a
 * fisherman, a flock of birds) from QPainter primitives and brush strokes. roofPath builds the
 * curved roof outline and drawRoof fills it and adds the ridge and its horns; drawPavilion and
 * drawPagoda stack floors, pillars and roofs upward from a base point. Most colours come from one
 * ink mixed toward palette::paper by various amounts. drawRoof and drawRailing change pen and
 * brush without restoring them, while drawPavilion and drawPagoda wrap their work in save/restore.
 */
#include "buildings.h"

#include "brush.h"
#include "canvas.h"
#include "noise.h"

#include <QPainterPath>

#include <cmath>

namespace art {

// Traced from the left eave tip along the underside, up to the right end of the ridge, across the
// ridge and back down. Example: centre x 20, eaveWidth 30 puts the tips at x 5 and 35, raised by
// `lift`, with the flat underside from x 14 to 26 at eaveY; `thick` (0.22 × height) sets how far
// the upper slope first rises above each tip.
QPainterPath roofPath(QPointF centre, double eaveY, double eaveWidth, double ridgeWidth,
                      double height, double lift) {
    const double cx = centre.x();
    const double l = cx - eaveWidth / 2, r = cx + eaveWidth / 2;
    const double rl = cx - ridgeWidth / 2, rr = cx + ridgeWidth / 2;
    const double thick = height * 0.22;
    QPainterPath path;
    path.moveTo(l, eaveY - lift);
    // Underside of the eaves: sweeps down from the tip, runs level, sweeps up again.
    path.cubicTo(l + eaveWidth * 0.12, eaveY - lift * 0.1, l + eaveWidth * 0.2, eaveY,
                 l + eaveWidth * 0.3, eaveY);
    path.lineTo(r - eaveWidth * 0.3, eaveY);
    path.cubicTo(r - eaveWidth * 0.2, eaveY, r - eaveWidth * 0.12, eaveY - lift * 0.1, r,
                 eaveY - lift);
    // Upper face: the concave slope up to the ridge.
    path.cubicTo(r - eaveWidth * 0.1, eaveY - lift - thick * 0.6, rr + (r - rr) * 0.35,
                 eaveY - height * 0.5, rr, eaveY - height);
    path.lineTo(rl, eaveY - height);
    path.cubicTo(rl - (rl - l) * 0.35, eaveY - height * 0.5, l + eaveWidth * 0.1,
                 eaveY - lift - thick * 0.6, l, eaveY - lift);
    path.closeSubpath();
    return path;
}

// Roof with a ridge beam and little horns at the ends of the ridge.
static void drawRoof(QPainter& p, QPointF centre, double eaveY, double eaveW, double height,
                     const QColor& ink) {
    // The ridge is 42% of the eave width and the tips lift 38% of the height; the gradient is the
    // pure ink at the ridge and 35% toward paper at the eaves.
    const double ridgeW = eaveW * 0.42;
    const QPainterPath roof = roofPath(centre, eaveY, eaveW, ridgeW, height, height * 0.38);
    QLinearGradient g(0, eaveY - height, 0, eaveY);
    g.setColorAt(0, ink);
    g.setColorAt(1, mix(ink, palette::paper, 0.35));
    // Pen widths have floors of 0.4 and 0.5, so very small roofs still show outline and ridge.
    p.setPen(QPen(ink.darker(130), std::max(0.4, height * 0.06)));
    p.setBrush(g);
    p.drawPath(roof);
    const double ry = eaveY - height;
    const double w = std::max(0.5, height * 0.11);
    p.setPen(QPen(ink.darker(140), w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centre.x() - ridgeW / 2, ry), QPointF(centre.x() + ridgeW / 2, ry));
    // s mirrors each horn: a quadratic curve from the ridge end out by 0.2 × height and up by 0.22
    // × height, drawn unfilled.
    for (double s : {-1.0, 1.0}) {
        const QPointF end(centre.x() + s * ridgeW / 2, ry);
        QPainterPath horn;
        horn.moveTo(end);
        horn.quadTo(end + QPointF(s * height * 0.15, 0),
                    end + QPointF(s * height * 0.2, -height * 0.22));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
    }
}

static void drawRailing(QPainter& p, double l, double r, double y, double h, const QColor& ink) {
    p.setPen(QPen(ink, std::max(0.35, h * 0.12)));
    p.drawLine(QPointF(l, y - h), QPointF(r, y - h));
    // Posts split the span into n ≈ length / (1.2 h) parts, never fewer than 2, giving n + 1 posts
    // including both ends; l = 0, r = 12, h = 2 gives n = 5 and six posts.
    const int n = std::max(2, int((r - l) / (h * 1.2)));
    for (int i = 0; i <= n; ++i) {
        const double x = l + (r - l) * i / n;
        p.drawLine(QPointF(x, y), QPointF(x, y - h));
    }
}

void drawPavilion(QPainter& p, QPointF base, double width, const PavilionStyle& s) {
    p.save();
    // Multiplying the current opacity lets a faded caller fade the pavilion further; restore at
    // the end puts it back.
    p.setOpacity(p.opacity() * s.opacity);
    const double x0 = base.x() - width / 2, x1 = base.x() + width / 2, y = base.y();
    const double hall = width * s.bodyHeight;
    const QColor ink = s.roof;
    if (s.stilts) {
        p.setPen(QPen(mix(ink, palette::paper, 0.2), std::max(0.5, width * 0.035)));
        // Five stilts spread evenly over 1.1 × width centred on the base, each reaching 0.28 ×
        // width below it.
        for (int i = 0; i <= 4; ++i) {
            const double x = x0 - width * 0.05 + (width * 1.1) * i / 4;
            p.drawLine(QPointF(x, y), QPointF(x, y + width * 0.28));
        }
    }
    // Floor platform.
    p.setPen(Qt::NoPen);
    p.setBrush(mix(ink, palette::paper, 0.3));
    p.drawRect(QRectF(x0 - width * 0.1, y - width * 0.02, width * 1.2, width * 0.06));
    // Shadowed interior between the pillars.
    p.setBrush(withAlpha(mix(ink, palette::paper, 0.55), 0.55));
    // The shade covers the upper 72% of the hall between the pillars.
    p.drawRect(QRectF(x0, y - hall, width, hall * 0.72));
    p.setPen(QPen(s.pillars, std::max(0.5, width * 0.045)));
    for (double f : {0.0, 0.33, 0.67, 1.0})
        p.drawLine(QPointF(x0 + width * f, y), QPointF(x0 + width * f, y - hall));
    if (s.railing)
        drawRailing(p, x0 - width * 0.06, x1 + width * 0.06, y - width * 0.02, hall * 0.22, ink);
    const double roofH = width * 0.34;
    // drawRoof reads only centre.x(), so the y of 0 has no effect; the eave line sits 5% of the
    // roof height below the top of the hall.
    drawRoof(p, QPointF(base.x(), 0), y - hall + roofH * 0.05, width * 1.55, roofH, ink);
    // Any tier count above 1 adds exactly one upper storey, so 3 draws the same as 2.
    if (s.tiers > 1) {
        const double upper = y - hall - roofH * 0.55;
        p.setPen(QPen(s.pillars, std::max(0.5, width * 0.04)));
        for (double f : {0.2, 0.8})
            p.drawLine(QPointF(x0 + width * f, upper),
                       QPointF(x0 + width * f, upper - hall * 0.45));
        drawRoof(p, QPointF(base.x(), 0), upper - hall * 0.42, width * 1.05, roofH * 0.85, ink);
    }
    p.restore();
}

void drawPagoda(QPainter& p, QPointF base, double width, int tiers, const QColor& ink,
                double opacity) {
    p.save();
    p.setOpacity(p.opacity() * opacity);
    double y = base.y();
    // Stone plinth.
    p.setPen(Qt::NoPen);
    p.setBrush(mix(ink, palette::paper, 0.35));
    p.drawRect(QRectF(base.x() - width * 0.62, y - width * 0.1, width * 1.24, width * 0.1));
    y -= width * 0.1;
    // Each tier narrows by 8.5% of the base width and y climbs by its body height plus 82% of its
    // roof height, so the next body starts inside the roof below. With width 20 the second tier
    // has k = 0.915, w = 18.3 and h = 20 × 0.3 × 0.97 = 5.82.
    for (int i = 0; i < tiers; ++i) {
        const double k = 1.0 - 0.085 * i;
        const double w = width * k, h = width * (i == 0 ? 0.5 : 0.3) * (1.0 - 0.03 * i);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(ink, palette::paper, 0.62));
        p.drawRect(QRectF(base.x() - w / 2, y - h, w, h));
        p.setBrush(withAlpha(ink, 0.8));
        const double door = w * 0.16;
        p.drawRoundedRect(QRectF(base.x() - door / 2, y - h * 0.78, door, h * 0.6), door * 0.4,
                          door * 0.4);
        p.setPen(QPen(palette::lacquer, std::max(0.4, w * 0.04)));
        p.drawLine(QPointF(base.x() - w / 2, y), QPointF(base.x() - w / 2, y - h));
        p.drawLine(QPointF(base.x() + w / 2, y), QPointF(base.x() + w / 2, y - h));
        const double roofH = width * 0.2 * k;
        drawRoof(p, QPointF(base.x(), 0), y - h + roofH * 0.12, w * 1.75, roofH, ink);
        y -= h + roofH * 0.82;
    }
    // Spire with rings.
    p.setPen(QPen(ink, std::max(0.5, width * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(base.x(), y + width * 0.1), QPointF(base.x(), y - width * 0.55));
    for (int r = 0; r < 4; ++r) {
        const double ry = y - width * (0.08 + 0.1 * r), rw = width * (0.16 - 0.025 * r);
        p.drawLine(QPointF(base.x() - rw, ry), QPointF(base.x() + rw, ry));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(base.x(), y - width * 0.58), width * 0.05, width * 0.07);
    p.restore();
}

void drawBridge(QPainter& p, QPointF left, QPointF right, double rise, const QColor& ink) {
    // When both ends are level, the deck curve's middle rises (3 + 3) × 1.3 / 8 = 0.975 of `rise`,
    // close to the arch point `mid`.
    const QPointF mid = (left + right) / 2 - QPointF(0, rise);
    const double span = right.x() - left.x();
    QPainterPath deck;
    deck.moveTo(left);
    deck.cubicTo(left + QPointF(span * 0.25, -rise * 1.3),
                 right + QPointF(-span * 0.25, -rise * 1.3), right);
    BrushStyle bs;
    bs.ink = ink;
    bs.seed = 41;
    // The fixed seed 41 makes every bridge's deck wobble alike from run to run; the width never
    // falls below 1.
    brushStroke(p, deck, std::max(1.0, span * 0.035), profile::even(), bs);
    // The arch beneath and its railing posts.
    QPainterPath arch;
    // The arch's ends are set in by 20% of the span from each deck end.
    const double a = span * 0.2;
    arch.moveTo(left + QPointF(a, rise * 0.1));
    arch.cubicTo(QPointF(left.x() + a, mid.y() + rise * 0.55),
                 QPointF(right.x() - a, mid.y() + rise * 0.55), right + QPointF(-a, rise * 0.1));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(ink, 0.8), std::max(0.5, span * 0.018)));
    p.drawPath(arch);
    p.setPen(QPen(withAlpha(ink, 0.7), std::max(0.4, span * 0.012)));
    QPainterPath rail;
    rail.moveTo(left + QPointF(0, -rise * 0.45));
    rail.cubicTo(left + QPointF(span * 0.25, -rise * 1.75),
                 right + QPointF(-span * 0.25, -rise * 1.75), right + QPointF(0, -rise * 0.45));
    p.drawPath(rail);
    // Seven posts join the deck and rail at t = 1/8 to 7/8 of each curve.
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        const QPointF d = deck.pointAtPercent(t), r = rail.pointAtPercent(t);
        p.drawLine(d, r);
    }
    p.restore();
}

void drawBoat(QPainter& p, QPointF c, double len, bool right, const QColor& ink) {
    // s mirrors the whole boat; the fisherman stands 0.12 × len toward the −s end and his pole
    // slants toward +s, reaching 0.2 × len below the hull's centre.
    const double s = right ? 1.0 : -1.0;
    QPainterPath hull;
    hull.moveTo(c + QPointF(-s * len * 0.5, -len * 0.1));
    hull.quadTo(c + QPointF(-s * len * 0.3, len * 0.1), c + QPointF(0, len * 0.09));
    hull.quadTo(c + QPointF(s * len * 0.35, len * 0.08), c + QPointF(s * len * 0.52, -len * 0.14));
    hull.quadTo(c + QPointF(0, len * 0.0), c + QPointF(-s * len * 0.5, -len * 0.1));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(hull);
    // The fisherman: a body and a wide conical hat.
    const QPointF f = c + QPointF(-s * len * 0.12, -len * 0.02);
    p.drawRoundedRect(QRectF(f.x() - len * 0.045, f.y() - len * 0.2, len * 0.09, len * 0.2),
                      len * 0.03, len * 0.03);
    QPainterPath hat;
    hat.moveTo(f + QPointF(-len * 0.13, -len * 0.18));
    hat.lineTo(f + QPointF(0, -len * 0.28));
    hat.lineTo(f + QPointF(len * 0.13, -len * 0.18));
    hat.closeSubpath();
    p.drawPath(hat);
    // The pole reaching into the water.
    p.setPen(QPen(ink, std::max(0.4, len * 0.018), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f + QPointF(s * len * 0.02, -len * 0.14), f + QPointF(s * len * 0.55, len * 0.2));
    p.restore();
}

void drawBirds(QPainter& p, QPointF centre, int count, double size, std::uint32_t seed,
               const QColor& ink) {
    // The flock depends only on `seed`: the Rng drives positions, sizes and wing lift, and each
    // bird's strokes use seed + i.
    Rng rng(seed);
    BrushStyle bs;
    bs.ink = ink;
    for (int i = 0; i < count; ++i) {
        const QPointF at = centre + QPointF(rng.jitter(size * 4), rng.jitter(size * 1.6));
        const double w = size * rng.range(0.7, 1.1), flap = rng.range(0.2, 0.55);
        bs.seed = seed + i;
        // The left wing uses flare so it widens into the body point `at`; the right wing starts
        // there with taper, and `flap` sets how high both wing tips rise.
        brushStroke(p,
                    QList<QPointF>{at + QPointF(-w, -w * flap),
                                   at + QPointF(-w * 0.45, -w * flap * 0.9), at},
                    size * 0.22, profile::flare(), bs);
        brushStroke(p,
                    QList<QPointF>{at, at + QPointF(w * 0.5, -w * flap * 1.1),
                                   at + QPointF(w * 1.05, -w * flap * 0.6)},
                    size * 0.22, profile::taper(), bs);
    }
}

} // namespace art
