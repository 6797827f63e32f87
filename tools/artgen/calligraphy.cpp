// Painting the signs built in glyphs.cpp: with the brush, in seal script, in columns
// and rows, and cut into cinnabar seals.
#include "glyphs.h"

#include "brush.h"
#include "canvas.h"
#include "noise.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using K = StrokeKind;

// Draws one tapered flick from `from` to `from + dir`. Because `st` is a copy, clearing `dry` here
// makes only this flick solid, even when the rest of the stroke is dry-brushed.
void hook(QPainter& p, QPointF from, QPointF dir, double w, BrushStyle st) {
    st.dry = 0;
    brushStroke(p, QList<QPointF>{from, from + dir}, w * 1.05, profile::taper(), st);
}

// The slanted press of a brush tip landing or stopping: a small tilted oval.
void dab(QPainter& p, QPointF at, double w, const QColor& ink, double angle = 45) {
    // Saving and restoring keeps the pen, brush and transform changes inside this dab. After the
    // rotation the oval is 0.72w by 0.5w, tilted 45 degrees by default.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.translate(at);
    p.rotate(angle);
    p.drawEllipse(QPointF(0, 0), w * 0.72, w * 0.5);
    p.restore();
}

// Horizontal or vertical stroke with a pressed, slanted head and a rounded stop.
void straight(QPainter& p, QPointF a, QPointF b, double w, const BrushStyle& st, bool stop) {
    brushStroke(p, QList<QPointF>{a, b}, w, profile::press(), st);
    // The step size is clamped so that `a == b` cannot divide by zero. In that case `dir` is the
    // zero vector and both dabs sit near the end points.
    const QPointF dir = (b - a) / std::max(1e-6, QLineF(a, b).length());
    // The head is pulled 0.15w along the stroke and nudged down and right, so the slanted press
    // overlaps the start of the body.
    dab(p, a + dir * (w * 0.15) + QPointF(w * 0.05, w * 0.08), w, st.ink);
    if (stop)
        dab(p, b - dir * (w * 0.2) + QPointF(w * 0.08, w * 0.12), w * 0.95, st.ink);
}

// Turns one stroke, with points already mapped into the glyph box, into brush marks. HengZhe,
// ShuZhe and HengGou read `q[2]`, so they need three points. WoGou uses the whole list and its
// last point.
void paintStroke(QPainter& p, const GlyphStroke& s, const QList<QPointF>& q, double w,
                 const BrushStyle& st) {
    // `drawGlyph` makes `w` equal to `ink.weight` times the shorter box side, so `size` is that
    // side scaled by weight / 0.085. For example, weight 0.085 on a 100-unit box gives w = 8.5 and
    // size = 100, so the offsets below follow the box.
    const double size = w / 0.085;
    switch (s.kind) {
    case K::Heng:
        // The end is lifted by 3% of `size`, so the horizontal climbs a little to the right.
        straight(p, q[0], q[1] + QPointF(0, -size * 0.03), w * 0.9, st, true);
        break;
    case K::Shu:
        straight(p, q[0], q[1], w * 1.12, st, true);
        break;
    case K::Pie: {
        QList<QPointF> pts = q;
        // A two-point sweep gets a midpoint bowed right and up, so the taper curves. Longer point
        // lists are used as given.
        if (pts.size() == 2)
            pts.insert(1, (q[0] + q[1]) / 2 + QPointF(size * 0.05, -size * 0.02));
        brushStroke(p, pts, w * 1.15, profile::taper(), st);
        dab(p, q[0] + QPointF(w * 0.1, w * 0.1), w * 1.05, st.ink);
        break;
    }
    case K::Na: {
        // The midpoint is pushed left and down, so the stroke sags before it flares.
        const QPointF mid = (q[0] + q[1]) / 2 + QPointF(-size * 0.03, size * 0.03);
        brushStroke(p, QList<QPointF>{q[0], mid, q[1]}, w * 1.3, profile::flare(), st);
        break;
    }
    case K::Dian:
        brushStroke(p, QList<QPointF>{q[0], q[1]}, w * 1.4, profile::drop(), st);
        break;
    case K::Ti:
        brushStroke(p, QList<QPointF>{q[0], q[1]}, w * 1.15, profile::taper(), st);
        dab(p, q[0] + QPointF(w * 0.1, -w * 0.05), w * 1.05, st.ink);
        break;
    case K::HengZhe:
        straight(p, q[0], q[1] + QPointF(0, -size * 0.02), w * 0.9, st, false);
        // The second leg starts 0.25w left of the corner, so it overlaps the end of the first leg.
        // No stop dab is drawn at the turn.
        straight(p, q[1] + QPointF(-w * 0.25, -size * 0.02), q[2], w * 1.08, st, true);
        break;
    case K::ShuZhe:
        straight(p, q[0], q[1], w * 1.08, st, false);
        straight(p, q[1] + QPointF(0, -w * 0.2), q[2] + QPointF(0, -size * 0.03), w * 0.92, st,
                 true);
        break;
    case K::ShuGou:
        straight(p, q[0], q[1], w * 1.1, st, false);
        // The hook flicks up and to the left from the foot of the vertical.
        hook(p, q[1], QPointF(-size * 0.13, -size * 0.07), w * 1.05, st);
        break;
    case K::HengGou:
        straight(p, q[0], q[1] + QPointF(0, -size * 0.02), w * 0.9, st, false);
        brushStroke(p, QList<QPointF>{q[1] + QPointF(-w * 0.25, -size * 0.02), q[2]}, w * 1.1,
                    profile::taper(), st);
        break;
    case K::WoGou:
        brushStroke(p, q, w * 1.05, profile::even(), st);
        hook(p, q.back(), QPointF(-size * 0.02, -size * 0.12), w, st);
        break;
    }
}

// Maps unit-square stroke points into `box`. For example, (0.5, 0.25) in a 40x80 box at (10, 20)
// becomes (30, 40).
QList<QPointF> mapped(const GlyphStroke& s, const QRectF& box) {
    QList<QPointF> q;
    for (const QPointF& u : s.pts)
        q << QPointF(box.left() + u.x() * box.width(), box.top() + u.y() * box.height());
    return q;
}

} // namespace

void drawGlyph(QPainter& p, const Glyph& g, const QRectF& box, const GlyphInk& ink,
               std::uint32_t seed) {
    const double w = ink.weight * std::min(box.width(), box.height());
    for (size_t i = 0; i < g.strokes.size(); ++i) {
        BrushStyle st;
        st.ink = ink.ink;
        st.dry = ink.dry;
        // Each stroke gets its own seed, so the strokes differ from one another while the same
        // glyph and seed always repeat the same marks. Unsigned overflow here simply wraps.
        st.seed = seed * 31 + std::uint32_t(i);
        st.bristles = 6;
        st.rough = 0.1;
        paintStroke(p, g.strokes[i], mapped(g.strokes[i], box), w, st);
    }
}

void drawSealGlyph(QPainter& p, const Glyph& g, const QRectF& box, const QColor& colour,
                   double weight) {
    p.save();
    // Square caps and mitre joins give hard, cut ends. The width scales with the shorter side of
    // the box.
    p.setPen(QPen(colour, weight * std::min(box.width(), box.height()), Qt::SolidLine,
                  Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (const GlyphStroke& s : g.strokes) {
        QList<QPointF> q = mapped(s, box);
        if (s.kind == K::Dian) // seal script straightens dots into short bars
            q = {q[0], q[0] + (q[1] - q[0]) * 0.7};
        p.drawPolyline(QPolygonF(q));
    }
    p.restore();
}

void drawGlyphColumn(QPainter& p, QPointF top, double size, int count, std::uint32_t seed,
                     const GlyphInk& ink, double spacing) {
    Rng rng(seed);
    double y = top.y();
    for (int i = 0; i < count; ++i) {
        GlyphInk k = ink;
        // `used` runs from 0 at the first sign to 1 at the last. For example, with count 5 and i =
        // 2 it is 0.5, so alpha is multiplied by 0.89 and `dry` rises by 0.15. A single sign takes
        // 0, which avoids dividing by zero.
        const double used = count > 1 ? double(i) / (count - 1) : 0.0;
        k.ink = withAlpha(ink.ink, ink.ink.alphaF() * (1.0 - 0.22 * used));
        k.dry = ink.dry + 0.3 * used;
        // A hand never writes two signs the same size or quite on the same line.
        const double s = size * rng.range(0.88, 1.08);
        const QRectF box(top.x() - s / 2 + rng.jitter(size * 0.05), y, s, s);
        // The seeds for neighbouring signs are spread apart by multiplying the index by 7919, and
        // each brush seed is `seed + i`.
        drawGlyph(p, makeGlyph(seed + std::uint32_t(i) * 7919u), box, k, seed + i);
        // The next sign starts below this one's actual height plus a fixed gap of size × (spacing
        // − 1). For example, size 40 and spacing 1.2 give a gap of 8.
        y += (s + size * (spacing - 1.0));
    }
}

void drawGlyphRow(QPainter& p, QPointF left, double size, int count, std::uint32_t seed,
                  const GlyphInk& ink, double spacing) {
    for (int i = 0; i < count; ++i) {
        // Each box is exactly `size`, stepped by size × spacing, and vertically centred on
        // `left.y()`.
        const QRectF box(left.x() + i * size * spacing, left.y() - size / 2, size, size);
        drawGlyph(p, makeGlyph(seed + std::uint32_t(i) * 7919u), box, ink, seed + i);
    }
}

// Walks the rectangle clockwise with six points per side: top, right, bottom, then left. Each
// point is jittered across its side by an amount scaled to 2.5% of the shorter side, which makes
// the edges uneven.
static QPolygonF wornRect(const QRectF& r, Rng& rng) {
    const double j = std::min(r.width(), r.height()) * 0.025;
    QPolygonF poly;
    const int n = 6;
    for (int i = 0; i < n; ++i)
        poly << QPointF(r.left() + r.width() * i / n, r.top() + rng.jitter(j));
    for (int i = 0; i < n; ++i)
        poly << QPointF(r.right() + rng.jitter(j), r.top() + r.height() * i / n);
    for (int i = n; i > 0; --i)
        poly << QPointF(r.left() + r.width() * i / n, r.bottom() + rng.jitter(j));
    for (int i = n; i > 0; --i)
        poly << QPointF(r.left() + rng.jitter(j), r.top() + r.height() * i / n);
    return poly;
}

void drawSeal(QPainter& p, const QRectF& rect, std::uint32_t seed, bool carved, int signs,
              const QColor& red) {
    // One generator feeds the border and then the specks, so a given seed always wears the seal
    // the same way.
    Rng rng(seed);
    p.save();
    const double s = std::min(rect.width(), rect.height());
    const QColor light = palette::paperLight;
    if (carved) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPolygon(wornRect(rect, rng));
    } else {
        // The pen is 9% of the side wide and the outline is inset by half of that (4.5%), so the
        // border stays inside `rect`.
        p.setPen(QPen(red, s * 0.09, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(withAlpha(red, 0.08));
        p.drawPolygon(wornRect(rect.adjusted(s * 0.045, s * 0.045, -s * 0.045, -s * 0.045), rng));
    }
    const QRectF inner = rect.adjusted(s * 0.16, s * 0.16, -s * 0.16, -s * 0.16);
    const QColor signColour = carved ? light : red;
    const double weight = signs == 1 ? 0.13 : 0.2;
    // The grid is 1x1 for one sign, one column of two rows for two or three, and 2x2 for four or
    // more. It draws cols × rows signs.
    const int cols = signs >= 4 ? 2 : 1, rows = signs >= 2 ? 2 : 1;
    const double cw = inner.width() / cols, rh = inner.height() / rows;
    for (int i = 0; i < cols * rows; ++i) {
        // With a 2x2 grid, i = 0 and 1 fill the right column from top to bottom, and i = 2 and 3
        // fill the left column.
        const int col = cols - 1 - i / rows, row = i % rows; // read from the right column down
        const QRectF box(inner.left() + col * cw + cw * 0.06, inner.top() + row * rh + rh * 0.06,
                         cw * 0.88, rh * 0.88);
        drawSealGlyph(p, makeSimpleGlyph(seed * 3 + i), box, signColour, weight);
    }
    // Wear: a few specks where the paste did not take.
    p.setPen(Qt::NoPen);
    // On a carved seal the specks are paper-coloured holes in the red. On an outlined seal they
    // are scattered over both the border and the field.
    p.setBrush(withAlpha(light, 0.7));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(rect.left() + rng.uniform() * rect.width(),
                              rect.top() + rng.uniform() * rect.height()),
                      s * rng.range(0.01, 0.03), s * rng.range(0.01, 0.025));
    p.restore();
}

} // namespace art
