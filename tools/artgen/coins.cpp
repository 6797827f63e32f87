/*
 * Paints cast coins, eight-trigram signs and the yin-yang. `drawCoin` picks four tones for the
 * metal, then draws in this order: drop shadow, a field with the square hole cut out, a per-pixel
 * patina layer clipped to the field, opaque raised rings over the rim and hole lip, and finally
 * relief lettering or trigrams, outline and glint. Because the rings are drawn after the texture,
 * the patina shows only in the sunken field. The lettering comes from `drawGlyph`, painted three
 * times with offsets to fake relief.
 */
#include "coins.h"

#include "glyphs.h"
#include "noise.h"
#include "palette.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art {

// Earlier Heaven order: Qian at the top, then Xun, Kan, Gen, Kun, Zhen, Li, Dui.
const int kTrigramCircle[8] = {0b111, 0b011, 0b010, 0b001, 0b000, 0b100, 0b101, 0b110};

namespace {

// Four shades per metal: lit face, base, shadow, and a pale highlight for raised marks.
struct Tones {
    QColor light, base, dark, relief;
};

// Bronze falls through to the final return, as does any value not listed.
Tones tonesOf(Metal m) {
    switch (m) {
    case Metal::Brass:
        return {palette::brassLight, palette::brass, palette::brassDark, QColor(0xF6, 0xE2, 0xA4)};
    case Metal::OldBronze:
        return {QColor(0xA8, 0x86, 0x58), QColor(0x7A, 0x5E, 0x3C), QColor(0x3F, 0x30, 0x20),
                QColor(0xB9, 0x9A, 0x6A)};
    case Metal::Bronze:
        break;
    }
    return {palette::bronzeLight, palette::bronze, palette::bronzeDark, QColor(0xC0, 0x96, 0x62)};
}

// A square of side 2 × `half`, rotated by `deg` about its own centre and then moved to `c`.
QPainterPath squareAt(QPointF c, double half, double deg) {
    QPainterPath sq;
    sq.addRect(QRectF(-half, -half, 2 * half, 2 * half));
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(deg);
    return t.map(sq);
}

// A raised ring between two outlines, lit from the upper left.
void raisedRing(QPainter& p, const QPainterPath& outer, const QPainterPath& inner, QPointF c,
                double r, const Tones& t) {
    QLinearGradient g(c + QPointF(-r, -r), c + QPointF(r, r));
    g.setColorAt(0, t.light);
    g.setColorAt(0.5, t.base);
    g.setColorAt(1, t.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Only the band between the two outlines is filled. It is drawn opaque, so it covers anything
    // drawn underneath.
    p.drawPath(outer.subtracted(inner));
    // The inner wall of the ring: shadowed on the lit side, lit on the far side.
    QLinearGradient w(c + QPointF(-r, -r), c + QPointF(r, r));
    w.setColorAt(0, withAlpha(t.dark, 0.9));
    w.setColorAt(1, withAlpha(t.light, 0.7));
    p.setBrush(Qt::NoBrush);
    // The wall line scales with the coin but never drops below 0.4 units.
    p.setPen(QPen(QBrush(w), std::max(0.4, r * 0.022)));
    p.drawPath(inner);
}

// Patina, grime and a little sparkle, evaluated per pixel inside the coin.
void metalTexture(QPainter& p, const Canvas& c, QPointF o, double r, double holeHalf, double deg,
                  const CoinStyle& st) {
    Layer layer(c, QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r));
    const Noise n(st.seed * 13 + 1);
    const Rgbf green = Rgbf::of(palette::patina), dirt = Rgbf::of(QColor(0x2A, 0x20, 0x16));
    const Rgbf shine = Rgbf::of(QColor(0xFF, 0xF1, 0xC8));
    const double ca = std::cos(qDegreesToRadians(deg)), sa = std::sin(qDegreesToRadians(deg));
    layer.shade([&](double x, double y) {
        const double dx = x - o.x(), dy = y - o.y();
        // The distance past the edge is converted to device pixels and shifted by 0.5, which gives
        // an anti-aliased coverage. For example, 0.25 units inside at scale 2 gives 1, and exactly
        // on the edge gives 0.5.
        const double inside = clamp01((r - std::hypot(dx, dy)) * c.scale + 0.5);
        // The offset is rotated into the hole's frame. The larger of the two absolute coordinates
        // is the distance to a square, so the hole edge gets the same soft coverage.
        const double hx = std::abs(dx * ca + dy * sa), hy = std::abs(-dx * sa + dy * ca);
        const double hole = clamp01((std::max(hx, hy) - holeHalf) * c.scale + 0.5);
        const double cover = inside * hole;
        // Pixels outside the disc or inside the hole stay transparent and skip the noise lookups.
        if (cover <= 0)
            return QRgb(0);
        // Noise coordinates are divided by `r`, so the patina pattern grows with the coin and
        // depends on where the coin sits.
        const double u = x / r * 3.0, v = y / r * 3.0;
        const double spots = smoothstep(0.12, 0.5, n.fbm(u, v, 4)) * st.wear;
        const double grime = smoothstep(-0.2, 0.45, n.fbm(u * 0.7 + 9, v * 0.7, 3)) * 0.4 * st.wear;
        const double glint = smoothstep(0.45, 0.7, n.at(u * 4 + 3, v * 4)) * 0.25;
        QRgb px = premul(dirt, grime * cover);
        // Brass takes about half as much green as the bronzes (0.35 against 0.6).
        px = over(px, green, spots * (st.metal == Metal::Brass ? 0.35 : 0.6) * cover);
        return over(px, shine, glint * (1.0 - spots) * cover);
    });
    layer.drawOn(p);
}

// Raised lettering: a shadow below right, a glint above left, the face in between.
void reliefGlyph(QPainter& p, const Glyph& g, const QRectF& box, const Tones& t, double r) {
    p.save();
    // The shadow copy is offset down and right. The second translate takes it to a net offset of
    // (−0.015r, −0.015r), up and left, for the highlight. After the restore the face is drawn in
    // place. Seed 5 keeps all three copies stroke for stroke identical.
    p.translate(r * 0.03, r * 0.035);
    drawGlyph(p, g, box, GlyphInk{withAlpha(t.dark.darker(130), 0.95), 0.15, 0}, 5);
    p.translate(-r * 0.045, -r * 0.05);
    drawGlyph(p, g, box, GlyphInk{withAlpha(t.relief, 0.8), 0.14, 0}, 5);
    p.restore();
    drawGlyph(p, g, box, GlyphInk{t.light, 0.14, 0}, 5);
}

void signs(QPainter& p, QPointF c, double r, const CoinStyle& st, const Tones& t) {
    p.save();
    p.translate(c);
    p.rotate(st.rotation);
    if (st.trigrams) {
        for (int i = 0; i < 8; ++i) {
            // Angles start at the top (−π/2 with y pointing down) and step 45° clockwise. Turning
            // each sign by a + π/2 points its lowest line at the coin's centre.
            const double a = -M_PI / 2 + i * M_PI / 4;
            const QPointF at(std::cos(a) * r * 0.57, std::sin(a) * r * 0.57);
            const double ang = a + M_PI / 2;
            drawTrigram(p, at + QPointF(r * 0.02, r * 0.025), r * 0.3, kTrigramCircle[i], ang,
                        withAlpha(t.dark, 0.9), r * 0.05, r * 0.08);
            drawTrigram(p, at, r * 0.3, kTrigramCircle[i], ang, t.relief, r * 0.05, r * 0.08);
        }
    } else {
        // Order: top, bottom, right, left. Each sign's glyph seed is st.seed × 4 + i.
        const QPointF spots[4] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
        const double d = r * 0.52, s = r * 0.36;
        for (int i = 0; i < 4; ++i) {
            const QPointF at = spots[i] * d;
            reliefGlyph(p, makeSimpleGlyph(st.seed * 4 + i),
                        QRectF(at.x() - s / 2, at.y() - s / 2, s, s), t, r);
        }
    }
    p.restore();
}

} // namespace

void drawCoin(QPainter& p, const Canvas& c, QPointF o, double r, const CoinStyle& st) {
    const Tones t = tonesOf(st.metal);
    // The hole's half-side is 0.19r, and the raised lip around it is 0.075r wide.
    const double hole = r * 0.19, lip = r * 0.075;
    p.save();
    if (st.shadow) {
        QRadialGradient sh(o + QPointF(r * 0.06, r * 0.09), r * 1.06);
        sh.setColorAt(0.85, QColor(0, 0, 0, 90));
        sh.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(o + QPointF(r * 0.06, r * 0.09), r * 1.06, r * 1.06);
    }
    QPainterPath disc;
    disc.addEllipse(o, r, r);
    // The hole is cut out of the path rather than painted over, so it stays transparent.
    const QPainterPath body = disc.subtracted(squareAt(o, hole, st.rotation));
    // The sunken field between rim and lettering is darker than the raised parts.
    QRadialGradient g(o + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
    g.setColorAt(0, t.base);
    g.setColorAt(0.55, mix(t.base, t.dark, 0.45));
    g.setColorAt(1, t.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    metalTexture(p, c, o, r, hole, st.rotation, st);
    QPainterPath rimInner;
    rimInner.addEllipse(o, r * 0.85, r * 0.85);
    raisedRing(p, disc, rimInner, o, r, t);
    raisedRing(p, squareAt(o, hole + lip, st.rotation), squareAt(o, hole, st.rotation), o, r, t);
    signs(p, o, r, st, t);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(t.dark.darker(130), 0.9), std::max(0.5, r * 0.025)));
    p.drawEllipse(o, r, r);
    // A soft glint along the lit edge of the rim.
    p.setPen(
        QPen(withAlpha(t.relief, 0.55), std::max(0.5, r * 0.035), Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree. The arc runs counter-clockwise from 100° to 175°,
    // along the upper left of the rim.
    p.drawArc(QRectF(o.x() - r * 0.93, o.y() - r * 0.93, r * 1.86, r * 1.86), 100 * 16, 75 * 16);
    p.restore();
}

void drawTrigram(QPainter& p, QPointF centre, double width, int bits, double angle,
                 const QColor& colour, double thickness, double spacing) {
    p.save();
    p.translate(centre);
    p.rotate(qRadiansToDegrees(angle));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int line = 0; line < 3; ++line) {
        // The lowest line sits nearest the centre of a circle: at the bottom of the sign.
        const double y = (1 - line) * spacing;
        const QRectF full(-width / 2, y - thickness / 2, width, thickness);
        if (bits & (1 << line)) {
            p.drawRect(full);
        } else {
            // A broken line is two bars around a central gap of 18% of the width.
            const double gap = width * 0.18;
            p.drawRect(QRectF(full.left(), full.top(), (width - gap) / 2, thickness));
            p.drawRect(QRectF(gap / 2, full.top(), (width - gap) / 2, thickness));
        }
    }
    p.restore();
}

void drawYinYang(QPainter& p, QPointF c, double r, const QColor& dark, const QColor& light,
                 double rotation) {
    p.save();
    p.translate(c);
    p.rotate(rotation);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, 0), r, r);
    QPainterPath yin;
    // The dark part starts at the top, runs clockwise around the right half to the bottom, bulges
    // left through the lower small half-circle, and comes back through the upper one, which bulges
    // right. Each small dot then sits inside the opposite colour.
    yin.moveTo(0, -r);
    yin.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 90, -180);
    yin.arcTo(QRectF(-r / 2, 0, r, r), 270, -180);
    yin.arcTo(QRectF(-r / 2, -r, r, r), 270, 180);
    yin.closeSubpath();
    p.setBrush(dark);
    p.drawPath(yin);
    p.drawEllipse(QPointF(0, -r / 2), r * 0.14, r * 0.14);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, r / 2), r * 0.14, r * 0.14);
    p.restore();
}

} // namespace art
