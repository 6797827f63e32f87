// Calligraphy of our own: character-like signs assembled from the eight classic brush
// movements (dots, horizontals, verticals, sweeps and hooks), and red seals.
#pragma once

#include "palette.h"

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace art {

enum class StrokeKind { Heng, Shu, Pie, Na, Dian, Ti, HengZhe, ShuZhe, ShuGou, HengGou, WoGou };

struct GlyphStroke {
    StrokeKind kind;
    QList<QPointF> pts; // in the unit square
};

struct Glyph {
    std::vector<GlyphStroke> strokes;
};

// A character-like sign; the same seed always gives the same sign.
Glyph makeGlyph(std::uint32_t seed);
// A simple, bold sign of few strokes, for tiny sizes (coins, medallions).
Glyph makeSimpleGlyph(std::uint32_t seed);

struct GlyphInk {
    QColor ink = palette::ink;
    double weight = 0.085; // stroke width as a share of the glyph size
    double dry = 0.0;      // how much the brush runs dry at stroke ends
};

// Paints the glyph with the brush into `box`.
void drawGlyph(QPainter& p, const Glyph& g, const QRectF& box, const GlyphInk& ink,
               std::uint32_t seed);
// Paints the glyph in seal script: even, square-ended strokes on straight lines.
void drawSealGlyph(QPainter& p, const Glyph& g, const QRectF& box, const QColor& colour,
                   double weight);

// A vertical column of `count` glyphs from `top` downwards; ink thins as the brush empties.
void drawGlyphColumn(QPainter& p, QPointF top, double size, int count, std::uint32_t seed,
                     const GlyphInk& ink, double spacing = 1.12);
// A horizontal row of glyphs from `left`.
void drawGlyphRow(QPainter& p, QPointF left, double size, int count, std::uint32_t seed,
                  const GlyphInk& ink, double spacing = 1.1);

// A cinnabar seal. `carved`: paper-coloured signs cut into red; otherwise red signs in a
// red frame. `signs` is 1, 2 or 4.
void drawSeal(QPainter& p, const QRectF& rect, std::uint32_t seed, bool carved, int signs,
              const QColor& red = palette::seal);

} // namespace art
