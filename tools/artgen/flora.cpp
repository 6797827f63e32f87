/*
 * Paints pines, willows, leafy trees, distant tree lines, reeds, bamboo, rocks and lotus leaves
 * onto a QPainter using brush strokes and filled shapes. Each public function builds its own Rng
 * from the seed and takes every random choice from it in a fixed order. Equal arguments therefore
 * repaint the same picture, while adding, removing or reordering a draw changes everything drawn
 * after it. Trunks and limbs are point lists that brushStroke inks and that along samples through
 * smoothPath. Their ends carry needle pads, hanging strands or clusters of leaf dabs.
 */
#include "flora.h"

#include "brush.h"
#include "canvas.h"
#include "noise.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// A fan of needles opening upwards from `at`, the way pine needles are brushed.
void needleFan(QPainter& p, QPointF at, double r, double tilt, const QColor& ink, double pen) {
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Angles run from 1.08π to 1.92π, plus tilt. With y pointing down their sines are
        // negative, so with no tilt all nine needles rise from up-left to up-right. The 0.8 factor
        // flattens the fan.
        const double a = tilt + M_PI * (1.08 + 0.84 * i / (n - 1));
        p.drawLine(at, at + QPointF(std::cos(a) * r, std::sin(a) * r * 0.8));
    }
}

// Paints a soft radial wash, centred 0.3·ry below c and fading to transparent at radius rx, then
// scatters needle fans over it. The fan count follows the pad's width-to-height ratio: rx 30 and
// ry 10 give int(30/2.2) = 13 fans, and narrow pads still get 4.
void needlePad(QPainter& p, QPointF c, double rx, double ry, Rng& rng, const QColor& ink,
               double pen) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c + QPointF(0, ry * 0.3), rx);
    g.setColorAt(0, withAlpha(mix(ink, palette::hillGreen, 0.4), 0.38));
    g.setColorAt(0.75, withAlpha(mix(ink, palette::hillGreen, 0.5), 0.14));
    g.setColorAt(1, withAlpha(ink, 0));
    p.setBrush(g);
    p.drawEllipse(c + QPointF(0, ry * 0.25), rx * 1.05, ry * 1.0);
    const int fans = std::max(4, int(rx / (ry * 0.22)));
    for (int i = 0; i < fans; ++i) {
        const double u = rng.range(-0.85, 0.85);
        // Vertical scatter shrinks towards the sides, so fans crowd the middle and the pad tapers
        // at its ends.
        const double v = rng.range(-0.4, 0.6) * (1.0 - std::abs(u) * 0.5);
        needleFan(p, c + QPointF(u * rx, v * ry), ry * rng.range(0.55, 0.8), rng.jitter(0.2), ink,
                  pen);
    }
    p.restore();
}

// Returns seven points rising from root. t goes from 0 to reach, y climbs height·t, and x drifts
// by lean·height·t plus a sine bend of at most 5% of height. With reach 0.88 the top point stops
// at 0.88·height. The phase is the first draw taken from rng.
QList<QPointF> trunkLine(QPointF root, double height, double lean, Rng& rng, double reach) {
    QList<QPointF> pts;
    const double phase = rng.range(0, M_PI);
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0 * reach;
        const double bend = std::sin(t * M_PI * 1.4 + phase) * height * 0.05;
        pts << root + QPointF(lean * height * t + bend, -height * t);
    }
    return pts;
}

// Clamps t to [0, 1] and samples by fraction of path length. The smoothed path is rebuilt on every
// call.
QPointF along(const QList<QPointF>& pts, double t) {
    return smoothPath(pts).pointAtPercent(std::clamp(t, 0.0, 1.0));
}

} // namespace

// Draws in a fixed order: trunk, bark marks, five branches with pads, then the crown pad. Later
// parts therefore overlap earlier ones.
void drawPine(QPainter& p, QPointF root, double height, double lean, std::uint32_t seed,
              const QColor& ink) {
    Rng rng(seed);
    const QList<QPointF> trunk = trunkLine(root, height, lean, rng, 0.88);
    BrushStyle bark;
    bark.ink = mix(palette::woodDark, ink, 0.45);
    bark.seed = seed;
    bark.rough = 0.15;
    brushStroke(p, trunk, height * 0.065, profile::thinning(0.3), bark);
    // Scaly bark: short dark crescents along the trunk.
    p.save();
    p.setPen(QPen(withAlpha(ink, 0.8), std::max(0.35, height * 0.006)));
    for (int i = 0; i < 9; ++i) {
        // Nine marks are spaced along the trunk from t = 0.05 to t = 0.69.
        const QPointF at = along(trunk, 0.05 + 0.08 * i);
        // Qt arc angles are in sixteenths of a degree, so this draws from 200° to 340°, the lower
        // side of a small ellipse around the point.
        p.drawArc(
            QRectF(at.x() - height * 0.016, at.y() - height * 0.008, height * 0.03, height * 0.02),
            200 * 16, 140 * 16);
    }
    p.restore();
    const int branches = 5;
    const double pen = std::max(0.4, height * 0.0055);
    for (int b = 0; b < branches; ++b) {
        // Branches sit at t = 0.38, 0.505, 0.63, 0.755 and 0.88 along a trunk path that is itself
        // only 0.88 of height tall.
        const double t = 0.38 + 0.5 * b / (branches - 1);
        // Branches alternate sides. On a pine leaning right the first, third and fifth go left,
        // and a left lean mirrors this.
        const double side = (b % 2 == 0 ? -1.0 : 1.0) * (lean >= 0 ? 1.0 : -1.0);
        const QPointF from = along(trunk, t);
        // Lower branches are longer: the last factor is about 0.92 at t = 0.38 and 0.62 at t =
        // 0.88.
        const double len = height * rng.range(0.22, 0.34) * (1.15 - t * 0.6);
        const QPointF to = from + QPointF(side * len, -len * rng.range(0.0, 0.25));
        bark.seed = seed + 10 + b;
        // The middle point sits 12% of len below the chord, so the branch bows downward.
        brushStroke(p, QList<QPointF>{from, (from + to) / 2 + QPointF(0, len * 0.12), to},
                    height * 0.022, profile::thinning(0.4), bark);
        // The pad is pulled back towards the trunk and lifted above the branch tip. Its width is
        // 0.6 of the branch length.
        needlePad(p, to + QPointF(-side * len * 0.15, -height * 0.02), len * 0.6, height * 0.06,
                  rng, ink, pen);
    }
    // The crown pad is drawn last, so it covers the upper branches.
    needlePad(p, trunk.back() + QPointF(0, -height * 0.02), height * 0.14, height * 0.065, rng, ink,
              pen);
}

// One hanging willow strand with small leaves along it.
static void hangingStrand(QPainter& p, QPointF top, double len, double wind, double lean,
                          double pen, Rng& rng) {
    // The strand falls len downward and drifts sideways by wind·len plus a small jitter. The
    // second control point sits half a length above the end, so the strand hangs vertically at its
    // foot.
    const QPointF end = top + QPointF(wind * len + rng.jitter(len * 0.06), len);
    QPainterPath strand;
    strand.moveTo(top);
    strand.cubicTo(top + QPointF(lean, len * 0.1), end + QPointF(0, -len * 0.5), end);
    const QColor c = mix(palette::willowGreen, palette::deepGreen, rng.range(0.0, 0.6));
    p.save();
    p.setPen(QPen(withAlpha(c, rng.range(0.45, 0.85)), std::max(0.35, pen)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strand);
    const double leafLen = std::max(1.2, pen * 5.5);
    // Random steps of 0.05 to 0.09 starting at t = 0.2 give roughly 9 to 16 leaves. These draws
    // also shift the rng stream for the strands that follow.
    for (double t = 0.2; t < 1.0; t += rng.range(0.05, 0.09)) {
        const QPointF at = strand.pointAtPercent(t);
        // π/2 points straight down on a y-down surface. Each leaf is tilted 0.45 rad to the left
        // or right.
        const double a = M_PI / 2 + (rng.chance(0.5) ? 0.45 : -0.45);
        p.drawLine(at, at + QPointF(std::cos(a) * leafLen, std::sin(a) * leafLen));
    }
    p.restore();
}

// The limb sags 0.35·size below the midpoint of from and to. Five twigs leave it at path fractions
// 0.3 to 0.98, and each ends in a needle pad.
void drawPineBranch(QPainter& p, QPointF from, QPointF to, double size, std::uint32_t seed,
                    const QColor& ink) {
    Rng rng(seed);
    BrushStyle bark;
    bark.ink = mix(palette::woodDark, ink, 0.45);
    bark.seed = seed;
    bark.rough = 0.15;
    const QPointF mid = (from + to) / 2 + QPointF(0, size * 0.35);
    const QList<QPointF> limb{from, mid, to};
    brushStroke(p, limb, size * 0.16, profile::thinning(0.35), bark);
    const QPainterPath path = smoothPath(limb);
    const double pen = std::max(0.4, size * 0.03);
    // Fixed vertical offsets, as fractions of size, send the twigs above (negative) or below the
    // limb.
    const double lifts[] = {-0.5, 0.2, -0.35, 0.3, -0.15};
    for (int i = 0; i < 5; ++i) {
        const double t = 0.3 + 0.17 * i;
        const QPointF at = path.pointAtPercent(std::min(1.0, t));
        // Twigs always reach towards positive x, whichever way the limb runs.
        const QPointF twig = at + QPointF(size * rng.range(0.1, 0.5), size * lifts[i]);
        bark.seed = seed + 5 + i;
        brushStroke(p, QList<QPointF>{at, twig}, size * 0.06, profile::thinning(0.4), bark);
        // Pad width narrows from 1.1 to 0.7 times the random base across the five twigs.
        needlePad(p, twig, size * rng.range(0.45, 0.75) * (1.1 - 0.1 * i), size * 0.28, rng, ink,
                  pen);
    }
}

// The trunk is 0.6 of height. Four limbs fan up from its top, and strands hang from a dome-shaped
// crown around it.
void drawWillow(QPainter& p, QPointF root, double height, double spread, double lean,
                std::uint32_t seed) {
    Rng rng(seed);
    const QList<QPointF> trunk = trunkLine(root, height * 0.6, lean, rng, 1.0);
    BrushStyle bark;
    bark.ink = mix(palette::woodDark, palette::ink, 0.5);
    bark.seed = seed;
    bark.rough = 0.2;
    bark.dry = 0.2;
    brushStroke(p, trunk, height * 0.075, profile::thinning(0.45), bark);
    const QPointF crown = trunk.back();
    for (int b = 0; b < 4; ++b) {
        // dir takes the values -1, -1/3, 1/3 and 1, so the limbs spread evenly left to right,
        // reaching 0.7·spread sideways.
        const double dir = -1.0 + 2.0 * b / 3.0;
        const QPointF to = crown + QPointF(dir * spread * 0.7, -height * rng.range(0.22, 0.34));
        bark.seed = seed + 20 + b;
        // The trunk was brushed dry; these limbs are not.
        bark.dry = 0;
        brushStroke(
            p, QList<QPointF>{crown, crown + (to - crown) * 0.5 + QPointF(0, -height * 0.05), to},
            height * 0.025, profile::thinning(0.3), bark);
    }
    // Hanging strands, each with small leaves.
    const double wind = rng.range(-0.06, 0.06);
    // A single wind value is shared, so every strand sways the same way. The strand count follows
    // crown width with a floor of 12: spread 40 gives 44.
    const int strands = std::max(12, int(spread * 1.1));
    for (int i = 0; i < strands; ++i) {
        const double u = rng.range(-1.0, 1.0);
        // Strand tops lie on a dome, 0.38·height above the crown at u = 0 and about 0.13·height at
        // u = ±1. Edge strands are also up to 35% shorter.
        const QPointF top = crown + QPointF(u * spread, -height * 0.38 * (1.0 - 0.65 * u * u));
        const double len = height * rng.range(0.35, 0.72) * (1.0 - 0.35 * u * u);
        // The lean term pushes the first control point outward in proportion to u, so strands bow
        // away from the centre.
        hangingStrand(p, top, len, wind, u * spread * 0.12, height * 0.004, rng);
    }
}

// The limb arches up by 0.2·hang at its middle. Strands hang from random points along it.
void drawWillowBough(QPainter& p, QPointF from, QPointF to, double hang, std::uint32_t seed) {
    Rng rng(seed);
    BrushStyle bark;
    bark.ink = mix(palette::woodDark, palette::ink, 0.5);
    bark.seed = seed;
    const QList<QPointF> limb{from, (from + to) / 2 + QPointF(0, -hang * 0.2), to};
    brushStroke(p, limb, std::max(1.0, hang * 0.05), profile::thinning(0.3), bark);
    const QPainterPath path = smoothPath(limb);
    // Places about one strand per 3 units of limb length, and never fewer than 8.
    const int strands = std::max(8, int(path.length() / 3.0));
    for (int i = 0; i < strands; ++i) {
        const double t = rng.range(0.1, 1.0);
        // Strands near the far end are shorter: the factor is 1.06 at t = 0.1 and 0.7 at t = 1.
        const double len = hang * rng.range(0.45, 1.0) * (1.1 - 0.4 * t);
        hangingStrand(p, path.pointAtPercent(t), len, 0.04, 0.0, std::max(0.35, hang * 0.008), rng);
    }
}

// Scatters tilted ellipses over a disc flattened to 0.72 of its height. The count scales with the
// disc-to-dab area ratio, with a floor of 14: r = 0.2·h and dab = 0.026·h give about 2.2·7.7² ≈
// 130 dabs.
static void leafDabs(QPainter& p, QPointF c, double r, double dab, Rng& rng,
                     const QColor& foliage) {
    const int n = std::max(14, int(r * r / (dab * dab) * 2.2));
    for (int i = 0; i < n; ++i) {
        // The square root of a uniform draw spreads dabs evenly over the disc's area instead of
        // bunching them at the centre.
        const double a = rng.range(0, 2 * M_PI), d = r * std::sqrt(rng.uniform());
        const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.72);
        // Lower dabs are darker: the crown is shaded from below and from the right.
        const double shade = clamp01(0.45 + (at.y() - c.y()) / (r * 1.6) +
                                     (at.x() - c.x()) / (r * 5.0) + rng.jitter(0.2));
        // shade blends from the lightened foliage at 0 to foliage mixed 0.55 towards ink at 1. The
        // partial alpha lets overlapping dabs build up.
        p.setBrush(withAlpha(mix(foliage.lighter(112), mix(foliage, palette::ink, 0.55), shade),
                             rng.range(0.45, 0.8)));
        // Each dab is translated and rotated inside its own save/restore, so the caller's
        // transform is left unchanged.
        p.save();
        p.translate(at);
        p.rotate(rng.jitter(18));
        p.drawEllipse(QPointF(0, 0), dab * rng.range(0.7, 1.2), dab * rng.range(0.35, 0.5));
        p.restore();
    }
}

// Multiplies the painter's existing opacity for the whole tree and restores it at the end. The
// central clump is drawn after the four side clumps, so it lies on top.
void drawLeafyTree(QPainter& p, QPointF root, double height, std::uint32_t seed,
                   const QColor& foliage, double opacity) {
    Rng rng(seed);
    p.save();
    p.setOpacity(p.opacity() * opacity);
    const QList<QPointF> trunk = trunkLine(root, height * 0.7, rng.jitter(0.15), rng, 1.0);
    BrushStyle bark;
    bark.ink = mix(palette::woodDark, palette::ink, 0.4);
    bark.seed = seed;
    brushStroke(p, trunk, height * 0.06, profile::thinning(0.4), bark);
    const QPointF top = trunk.back();
    p.setPen(Qt::NoPen);
    const int clumps = 4;
    for (int k = 0; k < clumps; ++k) {
        // a runs from 1.1π to 1.9π, where sines are negative. Clump centres therefore spread over
        // an arc above the trunk top, 0.22·height out and 0.12·height up, then are lowered by
        // 0.02·height.
        const double a = M_PI * (1.1 + 0.8 * k / (clumps - 1));
        const QPointF c =
            top + QPointF(std::cos(a) * height * 0.22, std::sin(a) * height * 0.12 + height * 0.02);
        bark.seed = seed + 30 + k;
        // Each branch runs from 70% along the trunk to its clump.
        brushStroke(p, QList<QPointF>{along(trunk, 0.7), c}, height * 0.025, profile::thinning(0.3),
                    bark);
        p.setPen(Qt::NoPen);
        leafDabs(p, c, height * rng.range(0.15, 0.2), height * 0.026, rng, foliage);
    }
    leafDabs(p, top + QPointF(0, -height * 0.12), height * 0.2, height * 0.026, rng, foliage);
    p.restore();
}

// Places n trees in each of two staggered rows. n = max(3, span / (0.22·height)), so a span of 200
// with height 40 gives 22 trees per row.
void drawTreeLine(QPainter& p, QPointF from, QPointF to, double height, std::uint32_t seed,
                  const QColor& ink, double opacity) {
    Rng rng(seed);
    p.save();
    p.setOpacity(p.opacity() * opacity);
    p.setPen(Qt::NoPen);
    const double span = QLineF(from, to).length();
    const int n = std::max(3, int(span / (height * 0.22)));
    // Back row paler, front row darker; each tree a soft upright clump of dabs.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < n; ++i) {
            // Row 1 is offset by half a step and every tree is jittered. Clamping keeps each tree
            // on the segment.
            const double t = (i + (row ? 0.5 : 0.0) + rng.jitter(0.3)) / n;
            const QPointF at =
                from + (to - from) * std::clamp(t, 0.0, 1.0) + QPointF(0, row * height * 0.08);
            const double h = height * rng.range(0.45, 1.0) * (row ? 0.85 : 1.0);
            // Row 0 is pushed 30–50% towards paper and row 1 only 0–20%. Row 1 sits lower and is
            // drawn later, so it reads darker.
            const QColor c =
                mix(ink, palette::paper, row ? rng.range(0.0, 0.2) : rng.range(0.3, 0.5));
            // Five dabs stacked from 0.2·h to 0.8·h above the base narrow from 0.26·h to 0.13·h in
            // half-width, forming a tapering upright clump.
            for (int d = 0; d < 5; ++d) {
                const double k = d / 4.0;
                p.setBrush(withAlpha(c, rng.range(0.35, 0.6)));
                const QPointF dc = at + QPointF(rng.jitter(h * 0.08), -h * (0.2 + 0.6 * k));
                p.drawEllipse(dc, h * (0.26 - 0.13 * k) * rng.range(0.8, 1.2),
                              h * rng.range(0.13, 0.2));
            }
            p.setBrush(withAlpha(c, 0.7));
            p.drawRect(QRectF(at.x() - h * 0.02, at.y() - h * 0.2, h * 0.04, h * 0.2));
        }
    }
    p.restore();
}

// Each reed starts at a random point across width. About 55% become arching leaf blades, and the
// rest become thin stems, 60% of which get a seed head.
void drawReeds(QPainter& p, QPointF base, double width, double height, int count,
               std::uint32_t seed, const QColor& ink) {
    Rng rng(seed);
    // One positive wind value leans the whole clump towards +x.
    const double wind = rng.range(0.05, 0.2);
    BrushStyle bs;
    for (int i = 0; i < count; ++i) {
        const QPointF b =
            base + QPointF(rng.range(-width / 2, width / 2), rng.jitter(height * 0.03));
        const double h = height * rng.range(0.55, 1.0);
        const QPointF top = b + QPointF(h * (wind + rng.jitter(0.12)), -h);
        bs.ink = withAlpha(mix(ink, palette::paper, rng.range(0.0, 0.4)), 0.9);
        bs.seed = seed + i;
        const QPointF mid = (b + top) / 2 + QPointF(-h * 0.03, 0);
        if (rng.chance(0.55)) {
            // A leaf blade that arches over.
            const QPointF tip = top + QPointF(h * rng.range(0.1, 0.35), h * rng.range(0.0, 0.3));
            // The tip drops up to 0.3·h back down past the top, so the blade arches over.
            brushStroke(p, QList<QPointF>{b, mid, top, tip}, h * 0.045, profile::swell(), bs);
        } else {
            brushStroke(p, QList<QPointF>{b, mid, top}, h * 0.022, profile::thinning(0.4), bs);
            if (rng.chance(0.6)) {
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(mix(palette::woodDark, ink, 0.3), 0.9));
                const QPointF head = b + (top - b) * 0.86;
                p.translate(head);
                // atan2(dx, -dy) is the stem's angle from vertical. Rotating by it lines the head
                // up with the stem, 86% of the way up.
                p.rotate(qRadiansToDegrees(std::atan2(top.x() - b.x(), b.y() - top.y())));
                p.drawRoundedRect(QRectF(-h * 0.025, -h * 0.09, h * 0.05, h * 0.16), h * 0.02,
                                  h * 0.02);
                p.restore();
            }
        }
    }
}

// Splits the cane from bottom to top into equal segments, each a shaded quadrilateral with a dark
// node line at its upper end. Each segment stops half a gap, 22% of width, short of its joints,
// leaving room between neighbours.
void drawBambooCane(QPainter& p, QPointF bottom, QPointF top, double width, int joints,
                    const BambooStyle& st) {
    const QPointF step = (top - bottom) / joints;
    // The 1e-6 floor avoids dividing by zero when bottom equals top.
    const QPointF dir = step / std::max(1e-6, std::hypot(step.x(), step.y()));
    const QPointF side(-dir.y(), dir.x());
    const double gap = width * 0.22;
    p.save();
    for (int j = 0; j < joints; ++j) {
        const QPointF a = bottom + step * j + dir * (gap * 0.5),
                      b = bottom + step * (j + 1) - dir * (gap * 0.5);
        QPolygonF seg;
        const double w = width / 2;
        // Each segment narrows to 0.96 of its width at its upper end.
        seg << a + side * w << b + side * (w * 0.96) << b - side * (w * 0.96) << a - side * w;
        // The gradient runs across the cane, lighter on one side and darker on the other, with the
        // plain colour at 0.35.
        QLinearGradient g(a + side * w, a - side * w);
        g.setColorAt(0, st.cane.lighter(135));
        g.setColorAt(0.35, st.cane);
        g.setColorAt(1, st.cane.darker(140));
        p.setBrush(g);
        p.setPen(st.outlineWidth > 0 ? QPen(st.outline, st.outlineWidth) : Qt::NoPen);
        p.drawPolygon(seg);
        // The node: a dark ring with a light lip above it.
        p.setPen(
            QPen(st.cane.darker(190), std::max(0.4, width * 0.16), Qt::SolidLine, Qt::RoundCap));
        // The node overhangs the cane by 5% on each side. Its width is 16% of the cane's width,
        // with a floor of 0.4.
        p.drawLine(b + side * (w * 1.05), b - side * (w * 1.05));
    }
    p.restore();
}

void drawBambooLeaf(QPainter& p, QPointF stem, double angle, double length, const BambooStyle& st,
                    std::uint32_t seed) {
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = stem + dir * length;
    // The middle point is offset sideways by 5% of length, bowing the leaf slightly.
    const QPointF mid = stem + dir * (length * 0.5) + side * (length * 0.05);
    BrushStyle bs;
    bs.ink = st.leaves;
    bs.seed = seed;
    bs.rough = 0.03;
    bs.roundCaps = false;
    // The leaf is widest where t^0.55 = 0.5, about t = 0.28, so it swells near the stem and draws
    // out to a long tip. The +0.02 keeps both ends from reaching zero width.
    const Profile leaf = [](double t) {
        return std::pow(std::sin(M_PI * std::pow(t, 0.55)), 0.9) + 0.02;
    };
    brushStroke(p, QList<QPointF>{stem, mid, tip}, length * 0.24, leaf, bs);
    if (st.outlineWidth > 0) {
        p.save();
        p.setPen(QPen(st.leaves.darker(160), st.outlineWidth * 0.6, Qt::SolidLine, Qt::RoundCap));
        // The midrib runs from 12% to 80% of the length and appears only on outlined leaves.
        p.drawLine(stem + dir * (length * 0.12), stem + dir * (length * 0.8));
        p.restore();
    }
}

// Axe-cut texture: short dry strokes slanting down the faces of a rock.
static void rockTexture(QPainter& p, const QPolygonF& outline, QPointF base, double width,
                        double height, Rng& rng, std::uint32_t seed) {
    // The clip to the outline keeps every stroke inside the rock; it is lifted at restore.
    p.save();
    QPainterPath clip;
    clip.addPolygon(outline);
    p.setClipPath(clip);
    BrushStyle bs;
    bs.ink = withAlpha(palette::ink, 0.35);
    bs.dry = 0.6;
    bs.rough = 0.3;
    for (int i = 0; i < 7; ++i) {
        // Seven strokes start within ±45% of width around base and 20–90% of height above it. Each
        // runs down and to the right.
        const double x = base.x() + rng.range(-0.45, 0.45) * width;
        const double y = base.y() - height * rng.range(0.2, 0.9);
        const double len = height * rng.range(0.25, 0.5);
        bs.seed = seed + 40 + i;
        brushStroke(
            p, QList<QPointF>{{x, y}, {x + len * 0.35, y + len * 0.55}, {x + len * 0.45, y + len}},
            std::max(0.6, height * 0.08), profile::taper(), bs);
    }
    p.restore();
}

// Builds an arch-shaped outline and fills it with a diagonal wash. It then adds clipped texture,
// inks the contour, dots moss along the top and brushes a waterline under the base.
void drawRock(QPainter& p, QPointF base, double width, double height, std::uint32_t seed,
              const QColor& tone) {
    Rng rng(seed);
    const Noise n(seed);
    QPolygonF outline;
    const int steps = 28;
    for (int i = 0; i <= steps; ++i) {
        // a goes from π to 2π, the upper half in y-down coordinates. The 29 points run left to
        // right with both ends at base height, and the polygon closes along the base.
        const double a = M_PI * (1.0 + double(i) / steps);
        const double r = 1.0 + 0.18 * n.fbm(i * 0.35, 3);
        // The vertical factor is 0.85 at the top and 1.0 at the ends, which flattens the crown of
        // the arch.
        outline << base + QPointF(std::cos(a) * width / 2 * r,
                                  std::sin(a) * height * r * (0.85 + 0.15 * std::abs(std::cos(a))));
    }
    p.save();
    // Lit from the upper left: pale there, the wash deepening towards the lower right.
    QLinearGradient g(base + QPointF(-width * 0.4, -height), base + QPointF(width * 0.35, 0));
    g.setColorAt(0, mix(tone, palette::paper, 0.75));
    g.setColorAt(0.5, mix(tone, palette::paper, 0.4));
    g.setColorAt(1, tone.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(outline);
    // Texture goes on after the fill and before the contour, so the contour stroke lies over it.
    rockTexture(p, outline, base, width, height, rng, seed);
    BrushStyle bs;
    bs.ink = withAlpha(palette::ink, 0.85);
    bs.seed = seed;
    bs.dry = 0.45;
    bs.rough = 0.3;
    // The contour is brushed as an open line over the arch, so the straight base edge gets no ink
    // line.
    QList<QPointF> contour(outline.begin(), outline.end());
    brushStroke(p, contour, std::max(0.7, height * 0.06), profile::taper(), bs);
    // Moss dots along the top, and the dark line where the rock meets the water.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::pineInk, 0.85));
    for (int d = 0; d < 5; ++d) {
        // Indices from 5 to steps−5 keep moss off the low ends of the arch. Each dot is lowered
        // 0.04·height onto the rock face.
        const QPointF at = outline[rng.integer(5, steps - 5)] + QPointF(0, height * 0.04);
        p.drawEllipse(at, std::max(0.5, height * 0.05), std::max(0.4, height * 0.035));
    }
    bs.ink = withAlpha(palette::ink, 0.45);
    bs.dry = 0.3;
    bs.seed = seed + 90;
    // The waterline lies 0.5 to 1 unit below base and reaches 0.62·width left and 0.6·width right,
    // past the rock's sides. rough keeps its earlier 0.3.
    brushStroke(p,
                QList<QPointF>{base + QPointF(-width * 0.62, 0.5), base + QPointF(0, 1.0),
                               base + QPointF(width * 0.6, 0.5)},
                std::max(0.8, height * 0.07), profile::swell(), bs);
    p.restore();
}

void drawLotusLeaf(QPainter& p, QPointF c, double r, std::uint32_t seed, bool bud) {
    Rng rng(seed);
    p.save();
    const double ry = r * 0.38;
    const double notch = rng.range(-60, 60);
    QPainterPath leaf;
    leaf.moveTo(c);
    // Starting from the centre, the arc covers 336° beginning 12° past notch. Closing back to the
    // centre therefore leaves a 24° wedge centred on notch.
    leaf.arcTo(QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), notch + 12, 336);
    leaf.closeSubpath();
    QRadialGradient g(c + QPointF(-r * 0.2, -ry * 0.3), r);
    g.setColorAt(0, mix(palette::leafGreen, palette::paper, 0.25));
    g.setColorAt(1, palette::leafGreen.darker(125));
    p.setPen(QPen(withAlpha(palette::deepGreen, 0.8), std::max(0.4, r * 0.05)));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(withAlpha(palette::deepGreen, 0.45), std::max(0.3, r * 0.025)));
    for (int v = 0; v < 7; ++v) {
        // Veins sit from notch+30° to notch+288° in 43° steps, all inside the arc and clear of the
        // wedge.
        const double a = qDegreesToRadians(notch + 30 + v * 43.0);
        // The sine is negated because Qt's arc angles run counter-clockwise on a y-down surface,
        // matching the arc above.
        p.drawLine(c, c + QPointF(std::cos(a) * r * 0.85, -std::sin(a) * ry * 0.85));
    }
    if (bud) {
        const QPointF b = c + QPointF(r * 0.7, -r * 1.0);
        p.setPen(QPen(palette::deepGreen, std::max(0.4, r * 0.05)));
        p.drawLine(c + QPointF(r * 0.5, 0), b + QPointF(0, r * 0.2));
        QPainterPath petal;
        petal.moveTo(b + QPointF(0, r * 0.22));
        // Two mirrored cubics run from the base, 0.22·r below b, to the tip, 0.32·r above b, and
        // back, forming the petal.
        petal.cubicTo(b + QPointF(-r * 0.3, r * 0.05), b + QPointF(-r * 0.1, -r * 0.25),
                      b + QPointF(0, -r * 0.32));
        petal.cubicTo(b + QPointF(r * 0.1, -r * 0.25), b + QPointF(r * 0.3, r * 0.05),
                      b + QPointF(0, r * 0.22));
        QLinearGradient pg(b + QPointF(0, -r * 0.32), b + QPointF(0, r * 0.22));
        pg.setColorAt(0, QColor(0xD9, 0x7A, 0x86));
        pg.setColorAt(1, QColor(0xF2, 0xD6, 0xD2));
        p.setPen(QPen(withAlpha(palette::sealDark, 0.6), std::max(0.3, r * 0.03)));
        p.setBrush(pg);
        p.drawPath(petal);
    }
    p.restore();
}

} // namespace art
