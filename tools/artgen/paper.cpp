/*
 * Paints the paper ground, bands of mist and veils. Each builds a Layer over the region it
 * touches, computes a colour for each point and draws the layer onto the painter. Paper mixes the
 * base colour towards a shade near the canvas corners and scales its brightness by a noise tone.
 * Mist is a bell-shaped band around a possibly slanted centre line, torn by noise and faded beyond
 * its ends. Veils weight each point by its distance to one or more rectangles, then either scale a
 * ground image's pixels by that weight or paint a plain colour at that strength.
 */
#include "paper.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace art {

void paintPaper(QPainter& p, const Canvas& c, const PaperStyle& style) {
    // The whole-canvas form passes c.rect() as the area.
    paintPaper(p, c, c.rect(), style);
}

// Brightness change of the sheet at a point: clouds, fibres and a faint tooth.
static double paperTone(const Noise& clouds, const Noise& fibres, const PaperStyle& s, double x,
                        double y) {
    // The noise coordinates are scaled differently in x and y, so the clouds are slightly wider
    // than they are tall.
    double t = s.blotch * clouds.fbm(x * 0.011, y * 0.013, 4);
    // Fibres: thin wandering lines where a noise field crosses zero, kept sparse.
    const double warp = clouds.at(x * 0.02 + 40, y * 0.02);
    const double f = std::abs(fibres.at(x * 0.045 + warp, y * 0.06 - warp));
    const double sparse = smoothstep(0.15, 0.45, fibres.at(x * 0.007 + 80, y * 0.007));
    // The Gaussian is 1 where the fibre field crosses zero and falls to exp(-1), about 0.37, at
    // |f| = 0.02, so each fibre is a narrow line. Subtracting it darkens the sheet there.
    t -= s.fibres * 0.02 * std::exp(-(f * f) / 0.0004) * sparse;
    // The tooth is a fine grain of at most 0.006 times the noise value.
    t += 0.006 * clouds.at(x * 0.45, y * 0.45);
    return t;
}

void paintPaper(QPainter& p, const Canvas& c, const QRectF& area, const PaperStyle& style) {
    Layer layer(c, area);
    const Noise clouds(style.seed), fibres(style.seed + 101);
    const Rgbf base = Rgbf::of(style.base);
    const Rgbf shade = Rgbf::of(palette::paperShade);
    // The centre is the canvas centre, not the centre of the area, so the vignette stays centred
    // on the sheet when only part of it is painted.
    const double cx = c.size.width() / 2, cy = c.size.height() / 2;
    layer.shade([&](double x, double y) {
        const double dx = (x - cx) / cx, dy = (y - cy) / cy;
        // dx and dy reach ±1 at the canvas edges. A corner gives (1 + 1) * 0.5 = 1, so edge is 1
        // only there. The middle of a side gives 0.5^1.6, about 0.33.
        const double edge = std::pow(std::min(1.0, (dx * dx + dy * dy) * 0.5), 1.6);
        Rgbf col = mix(base, shade, style.vignette * edge * 6.0);
        const double t = 1.0 + paperTone(clouds, fibres, style, x, y);
        // Blue is scaled by slightly less than red and green, which warms the tone a little.
        col = {col.r * t, col.g * t, col.b * (t * 0.996)};
        return premul(col, 1.0);
    });
    layer.drawOn(p);
}

void paintMist(QPainter& p, const Canvas& c, const MistBand& band) {
    // exp(-2.6²) is about 0.001, so the band is invisible past 2.6 half-heights. The skew term
    // adds room for the centre line rising or falling across the width.
    const double reach = band.halfHeight * 2.6 + std::abs(band.skew) * c.size.width() / 100;
    const QRectF area(0, band.y - reach, c.size.width(), reach * 2);
    Layer layer(c, area);
    const Noise torn(band.seed);
    const Rgbf col = Rgbf::of(band.colour);
    layer.shade([&](double x, double y) {
        // y grows downwards, so subtracting the skew makes the band rise to the right of the
        // canvas middle.
        const double centre = band.y - band.skew * (x - c.size.width() / 2) / 100.0;
        const double d = (y - centre) / band.halfHeight;
        double a = std::exp(-d * d);
        a *= clamp01(0.62 + 0.75 * torn.fbm(x * 0.0065, y * 0.03, 4));
        // With the default infinite left and right, neither end fade ever applies. Otherwise 40
        // units beyond an end the band is down to about 0.37.
        if (x < band.left)
            a *= std::exp(-std::pow((band.left - x) / 40.0, 2));
        if (x > band.right)
            a *= std::exp(-std::pow((x - band.right) / 40.0, 2));
        return premul(col, a * band.strength);
    });
    layer.drawOn(p);
}

double rectWeight(const QRectF& rect, double feather, double x, double y) {
    // dx is zero anywhere within the rectangle's horizontal span and otherwise is the distance to
    // the nearer side. dy works the same way, so d is the distance to the rectangle.
    const double dx = std::max({rect.left() - x, 0.0, x - rect.right()});
    const double dy = std::max({rect.top() - y, 0.0, y - rect.bottom()});
    const double d = std::sqrt(dx * dx + dy * dy);
    // A feather of zero or less gives a hard edge. Otherwise the weight falls from 1 at the edge
    // to 0 at distance feather.
    return feather <= 0 ? (d > 0 ? 0.0 : 1.0) : 1.0 - smoothstep(0.0, feather, d);
}

void paintVeil(QPainter& p, const Canvas& c, const QRectF& rect, double feather, double strength,
               const QImage& ground) {
    paintVeil(p, c, QList<QRectF>{rect}, feather, strength, ground);
}

void paintVeil(QPainter& p, const Canvas& c, const QList<QRectF>& rects, double feather,
               double strength, const QImage& ground) {
    QRectF bounds;
    // Each rectangle is grown by the feather, so the layer covers every faded fringe.
    for (const QRectF& r : rects)
        bounds = bounds.united(r.adjusted(-feather, -feather, feather, feather));
    Layer layer(c, bounds);
    // The layer's device-pixel offset into ground, which is read at device resolution and must
    // cover the layer.
    const int ox = int(std::lround(layer.rect().left() * c.scale));
    const int oy = int(std::lround(layer.rect().top() * c.scale));
    for (int iy = 0; iy < layer.height(); ++iy) {
        QRgb* line = layer.row(iy);
        const auto* src = reinterpret_cast<const QRgb*>(ground.constScanLine(oy + iy));
        for (int ix = 0; ix < layer.width(); ++ix) {
            // Overlapping rectangles take the strongest weight, so each stays exact inside.
            double w = 0;
            for (const QRectF& r : rects)
                w = std::max(w, rectWeight(r, feather, layer.xAt(ix), layer.yAt(iy)));
            w *= strength;
            const QRgb g = src[ox + ix];
            // A weight below 1 scales all four channels, alpha included, so a premultiplied pixel
            // stays premultiplied. A full weight copies the ground pixel exactly.
            line[ix] = w >= 1.0 ? g
                                : qRgba(int(qRed(g) * w + 0.5), int(qGreen(g) * w + 0.5),
                                        int(qBlue(g) * w + 0.5), int(qAlpha(g) * w + 0.5));
        }
    }
    layer.drawOn(p);
}

void paintVeil(QPainter& p, const Canvas& c, const QRectF& rect, double feather, double strength,
               const QColor& colour) {
    Layer layer(c, rect.adjusted(-feather, -feather, feather, feather));
    const Rgbf col = Rgbf::of(colour);
    layer.shade([&](double x, double y) {
        return premul(col, strength * rectWeight(rect, feather, x, y));
    });
    layer.drawOn(p);
}

} // namespace art
