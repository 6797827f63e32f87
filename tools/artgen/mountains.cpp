/*
 * Paints ink-wash mountains. Ridge::topAt gives the ridge line at any x as the tallest of the
 * shaped peaks, warped sideways and roughened by noise rebuilt from the seed on each call.
 * paintMountains samples that line once per device column, then fills the pixels below it with
 * edge ink and a textured body that fade out between fadeTop and fadeBottom.
 */
#include "mountains.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace art {

static double peakShape(const Peak& pk, double x) {
    // Example: halfWidth 60 and round 1.4, at 30 from the summit, give t 0.5 and about 0.67 of the
    // height. At |t| ≥ 1 the peak adds nothing.
    const double t = (x - pk.x) / pk.halfWidth;
    if (std::abs(t) >= 1.0)
        return 0.0;
    // Rounded summit, concave lower flanks.
    const double bell = std::pow(1.0 - t * t, pk.round);
    return pk.height * bell;
}

double Ridge::topAt(double x) const {
    const Noise n(seed);
    // A gentle sideways warp makes the peaks lean and lose their symmetry.
    const double wx = x + 18.0 * n.fbm(x * 0.006 + 4.0, 2);
    double h = 0, maxH = 1;
    for (const Peak& pk : peaks) {
        // Peaks are combined by maximum rather than summed, so overlapping peaks do not stack.
        h = std::max(h, peakShape(pk, wx));
        maxH = std::max(maxH, pk.height);
    }
    // Broken detail rides on the big shape, more of it high up.
    const double k = 0.3 + 0.7 * h / maxH;
    h += rough * k * (n.fbm(x * roughScale, 5) + 0.5 * n.fbm(x * roughScale * 0.3 + 9.0, 2));
    h += rough * 0.7 * k * (n.ridged(x * roughScale * 3.0, 11.0, 3) - 0.55);
    return baseY - std::max(0.0, h);
}

double Ridge::reach(double y, double from, double to) const {
    const double step = from < to ? 0.5 : -0.5;
    // Walks in half-unit steps; topAt(x) <= y means the ridge stands at or above y there. If that
    // never happens, `to` is returned.
    for (double x = from; step > 0 ? x <= to : x >= to; x += step)
        if (topAt(x) <= y)
            return x;
    return to;
}

void paintMountains(QPainter& p, const Canvas& c, const Ridge& ridge, const MountainStyle& s) {
    double top = ridge.baseY;
    for (const Peak& pk : ridge.peaks)
        top = std::min(top, ridge.baseY - pk.height - ridge.rough * 2);
    const double bottom = s.fadeBottom > 0 ? s.fadeBottom : ridge.baseY;
    Layer layer(c, QRectF(0, top - 2, c.size.width(), bottom - top + 4));

    // The ridge line and its slope, once per device column.
    std::vector<double> tops(layer.width()), slopes(layer.width());
    for (int ix = 0; ix < layer.width(); ++ix) {
        const double x = layer.xAt(ix);
        tops[ix] = ridge.topAt(x);
        slopes[ix] = (ridge.topAt(x + 1.5) - ridge.topAt(x - 1.5)) / 3.0;
    }
    const Noise tex(ridge.seed + 31), blot(ridge.seed + 57);
    const Rgbf body = Rgbf::of(s.body), edge = Rgbf::of(s.edge);
    const double fadeTop = s.fadeTop > 0 ? s.fadeTop : ridge.baseY - 30;
    const double fadeBottom = s.fadeBottom > 0 ? s.fadeBottom : ridge.baseY;

    for (int iy = 0; iy < layer.height(); ++iy) {
        QRgb* line = layer.row(iy);
        const double y = layer.yAt(iy);
        const double fade = 1.0 - smoothstep(fadeTop, fadeBottom, y);
        if (fade <= 0)
            continue;
        for (int ix = 0; ix < layer.width(); ++ix) {
            const double d = y - tops[ix];
            // Antialiases the ridge edge: a pixel centred on the line gets half coverage, and one
            // half a device pixel above it gets none.
            const double cover = clamp01(d * c.scale + 0.5);
            if (cover <= 0)
                continue;
            const double x = layer.xAt(ix);
            const double wobble = 0.7 + 0.3 * tex.at(x * 0.08, 3.0);
            // The ridge ink breaks up here and there like a brush running dry.
            const double broken = 0.55 + 0.45 * smoothstep(-0.35, 0.25, blot.at(x * 0.045, 7.0));
            // Edge ink decays exponentially below the ridge. At d = edgeWidth × wobble it is about
            // 37% of its value at the line.
            const double e = s.edgeStrength * broken * std::exp(-d / (s.edgeWidth * wobble));
            const double streak = tex.fbm(x * 0.09, y * 0.016, 3);
            const double cloud = blot.fbm(x * 0.02, y * 0.03, 3);
            double b = s.bodyStrength * (0.8 + 0.35 * cloud) *
                       (1.0 + s.texture * (smoothstep(0.05, 0.5, streak) - 0.25));
            // Flanks rising to the right face the light and stay paler.
            b *= 1.0 - s.light * clamp01(slopes[ix] * -1.2) * std::exp(-d / 40.0);
            // Edge and body combine like layered paint, e + b(1 − e), before the fade, the
            // coverage and the style opacity scale the result.
            const double a = clamp01(e + b * (1.0 - e)) * fade * cover * s.opacity;
            line[ix] = premul(mix(body, edge, clamp01(e * 1.4)), a);
        }
    }
    layer.drawOn(p);
}

} // namespace art
