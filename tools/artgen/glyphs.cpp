/*
 * Builds character-like signs from a seed alone, as lists of typed strokes in unit-square
 * coordinates. Each component function adds its strokes through a Builder, which maps
 * component-local (u, v) into a sub-box and jitters every point. makeGlyph draws a layout and
 * fills its boxes with components picked from the position tables, then may add a stray dot.
 * makeSimpleGlyph fills one large box and adds one fixed extra mark. All randomness flows through
 * one Rng per glyph, so the order of picks and point calls fixes the result for each seed.
 */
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

// Builds strokes inside a sub-box of the unit square.
class Builder {
public:
    // Holds references to the glyph and the Rng, so it must not outlive them. place keeps it on
    // the stack for a single component.
    Builder(Glyph& g, QRectF box, Rng& rng) : g_(g), box_(box), rng_(rng) {}

    // Maps (u, v) into the box after jittering u by 0.025 and v by 0.02. For box (0.42, 0, 0.58,
    // 1), the point (0.5, 0.5) lands near (0.71, 0.5). Each call consumes two draws, and points
    // may stray just outside the box.
    QPointF at(double u, double v) const {
        return {box_.left() + (u + rng_.jitter(0.025)) * box_.width(),
                box_.top() + (v + rng_.jitter(0.02)) * box_.height()};
    }
    void add(K kind, std::initializer_list<QPointF> pts) {
        g_.strokes.push_back({kind, QList<QPointF>(pts)});
    }
    Rng& rng() { return rng_; }

private:
    Glyph& g_;
    QRectF box_;
    Rng& rng_;
};

// The top and right sides form one turning stroke. ri and tian reuse this shape and add strokes to
// it.
void kou(Builder& b) {
    b.add(K::Shu, {b.at(0.14, 0.16), b.at(0.16, 0.88)});
    b.add(K::HengZhe, {b.at(0.14, 0.16), b.at(0.86, 0.14), b.at(0.84, 0.88)});
    b.add(K::Heng, {b.at(0.17, 0.86), b.at(0.82, 0.86)});
}

void ri(Builder& b) {
    kou(b);
    b.add(K::Heng, {b.at(0.2, 0.5), b.at(0.8, 0.5)});
}

void tian(Builder& b) {
    ri(b);
    b.add(K::Shu, {b.at(0.5, 0.2), b.at(0.5, 0.82)});
}

void mu(Builder& b) {
    b.add(K::Heng, {b.at(0.08, 0.3), b.at(0.92, 0.27)});
    b.add(K::ShuGou, {b.at(0.5, 0.04), b.at(0.5, 0.96)});
    b.add(K::Pie, {b.at(0.47, 0.34), b.at(0.06, 0.78)});
    b.add(K::Dian, {b.at(0.56, 0.4), b.at(0.86, 0.7)});
}

void da(Builder& b) {
    b.add(K::Heng, {b.at(0.08, 0.36), b.at(0.92, 0.33)});
    b.add(K::Pie, {b.at(0.5, 0.04), b.at(0.46, 0.5), b.at(0.06, 0.95)});
    b.add(K::Na, {b.at(0.52, 0.48), b.at(0.95, 0.95)});
}

void wang(Builder& b) {
    b.add(K::Heng, {b.at(0.14, 0.12), b.at(0.86, 0.1)});
    b.add(K::Heng, {b.at(0.2, 0.5), b.at(0.8, 0.48)});
    b.add(K::Heng, {b.at(0.06, 0.9), b.at(0.94, 0.88)});
    b.add(K::Shu, {b.at(0.5, 0.12), b.at(0.5, 0.88)});
}

void yue(Builder& b) {
    b.add(K::Pie, {b.at(0.2, 0.06), b.at(0.19, 0.7), b.at(0.06, 0.96)});
    b.add(K::HengZhe, {b.at(0.2, 0.06), b.at(0.84, 0.05), b.at(0.84, 0.95)});
    b.add(K::Heng, {b.at(0.24, 0.36), b.at(0.78, 0.35)});
    b.add(K::Heng, {b.at(0.24, 0.62), b.at(0.78, 0.61)});
}

void shan(Builder& b) {
    b.add(K::Shu, {b.at(0.5, 0.06), b.at(0.5, 0.86)});
    b.add(K::ShuZhe, {b.at(0.12, 0.34), b.at(0.12, 0.88), b.at(0.88, 0.88)});
    b.add(K::Shu, {b.at(0.88, 0.3), b.at(0.88, 0.9)});
}

void tu(Builder& b) {
    b.add(K::Heng, {b.at(0.2, 0.38), b.at(0.8, 0.36)});
    b.add(K::Shu, {b.at(0.5, 0.08), b.at(0.5, 0.86)});
    b.add(K::Heng, {b.at(0.06, 0.88), b.at(0.94, 0.86)});
}

void xin(Builder& b) {
    b.add(K::Dian, {b.at(0.08, 0.42), b.at(0.16, 0.7)});
    b.add(K::WoGou, {b.at(0.3, 0.2), b.at(0.4, 0.85), b.at(0.86, 0.66)});
    b.add(K::Dian, {b.at(0.5, 0.12), b.at(0.62, 0.36)});
    b.add(K::Dian, {b.at(0.8, 0.2), b.at(0.92, 0.46)});
}

void shui(Builder& b) {
    b.add(K::Dian, {b.at(0.25, 0.06), b.at(0.55, 0.22)});
    b.add(K::Dian, {b.at(0.15, 0.36), b.at(0.45, 0.5)});
    b.add(K::Ti, {b.at(0.12, 0.95), b.at(0.62, 0.62)});
}

void ren(Builder& b) {
    b.add(K::Pie, {b.at(0.72, 0.04), b.at(0.42, 0.3), b.at(0.08, 0.52)});
    b.add(K::Shu, {b.at(0.48, 0.32), b.at(0.48, 0.97)});
}

void cao(Builder& b) {
    b.add(K::Heng, {b.at(0.04, 0.52), b.at(0.96, 0.5)});
    b.add(K::Shu, {b.at(0.3, 0.08), b.at(0.32, 0.9)});
    b.add(K::Pie, {b.at(0.7, 0.08), b.at(0.66, 0.9)});
}

void roof(Builder& b) {
    b.add(K::Dian, {b.at(0.46, 0.0), b.at(0.56, 0.24)});
    b.add(K::Dian, {b.at(0.1, 0.36), b.at(0.12, 0.8)});
    b.add(K::HengGou, {b.at(0.1, 0.36), b.at(0.9, 0.33), b.at(0.8, 0.8)});
}

void huo(Builder& b) {
    for (int i = 0; i < 4; ++i) {
        const double x = 0.1 + 0.26 * i;
        // Four dots at x = 0.1, 0.36, 0.62 and 0.88; the first slants left and the others slant
        // right.
        b.add(K::Dian, {b.at(x, 0.3), b.at(x + (i == 0 ? -0.06 : 0.07), 0.75)});
    }
}

void san(Builder& b) {
    b.add(K::Heng, {b.at(0.16, 0.14), b.at(0.84, 0.12)});
    b.add(K::Heng, {b.at(0.24, 0.5), b.at(0.76, 0.48)});
    b.add(K::Heng, {b.at(0.05, 0.88), b.at(0.95, 0.85)});
}

using Component = void (*)(Builder&);

// Lists the components allowed in each layout slot; some components appear in several tables.
const Component kLeft[] = {shui, ren, mu, ri, tu, kou};
const Component kRight[] = {yue, da, kou, ri, tian, shan, wang, mu, tu};
const Component kTop[] = {cao, roof, ri, tian, kou, san};
const Component kBottom[] = {xin, kou, da, huo, mu, yue, tu, shan};

// Draws an index from 0 to N−1, with N taken from the array's type.
template <size_t N> Component pick(Rng& rng, const Component (&parts)[N]) {
    return parts[rng.integer(0, int(N) - 1)];
}

void place(Glyph& g, Rng& rng, Component component, QRectF box) {
    Builder b(g, box, rng);
    component(b);
}

} // namespace

Glyph makeGlyph(std::uint32_t seed) {
    // Draw 1 or 2 gives a left/right split, 3 or 4 gives top/bottom, and anything else gives a top
    // part over a left/right pair.
    Rng rng(seed * 2654435761u + 17);
    Glyph g;
    switch (rng.integer(1, 5)) {
    case 1:
    case 2:
        // A 0.08 gap separates the left part, ending at x 0.34, from the right part, starting at
        // 0.42.
        place(g, rng, pick(rng, kLeft), QRectF(0.0, 0.06, 0.34, 0.9));
        place(g, rng, pick(rng, kRight), QRectF(0.42, 0.0, 0.58, 1.0));
        break;
    case 3:
    case 4:
        place(g, rng, pick(rng, kTop), QRectF(0.08, 0.0, 0.84, 0.36));
        place(g, rng, pick(rng, kBottom), QRectF(0.04, 0.44, 0.92, 0.56));
        break;
    default:
        place(g, rng, pick(rng, kTop), QRectF(0.08, 0.0, 0.84, 0.34));
        place(g, rng, pick(rng, kLeft), QRectF(0.02, 0.42, 0.36, 0.58));
        place(g, rng, pick(rng, kRight), QRectF(0.44, 0.42, 0.54, 0.58));
        break;
    }
    // A stray dot now and then keeps the signs from settling into familiar shapes.
    if (rng.chance(0.35)) {
        const double x = rng.range(0.15, 0.85);
        // The stray dot sits on the top edge at a random x and is not jittered.
        g.strokes.push_back({StrokeKind::Dian, {QPointF(x, 0.0), QPointF(x + 0.08, 0.1)}});
    }
    return g;
}

Glyph makeSimpleGlyph(std::uint32_t seed) {
    Rng rng(seed * 40503u + 5);
    Glyph g;
    const Component simple[] = {kou, ri, mu, da, wang, shan, tu, san, tian};
    // The base shape comes straight from seed % 9 rather than from rng. Seeds 9 apart share a
    // shape but differ in jitter and extra mark.
    place(g, rng, simple[seed % 9], QRectF(0.08, 0.06, 0.84, 0.88));
    // One extra mark turns the familiar shape into a sign of our own.
    switch (rng.integer(0, 3)) {
    case 0:
        g.strokes.push_back({K::Dian, {QPointF(0.78, 0.0), QPointF(0.92, 0.14)}});
        break;
    case 1:
        g.strokes.push_back({K::Pie, {QPointF(0.3, 0.02), QPointF(0.02, 0.26)}});
        break;
    case 2:
        g.strokes.push_back({K::Dian, {QPointF(0.04, 0.62), QPointF(0.14, 0.84)}});
        break;
    default:
        g.strokes.push_back({K::Na, {QPointF(0.62, 0.7), QPointF(0.98, 0.98)}});
        break;
    }
    return g;
}

} // namespace art
