/*
 * Paints still water as one layer from the horizon down. For each point, the tint moves from the
 * far colour to the near one with depth. Alpha grows with depth and noise, and dark ripple streaks
 * add to it. A reflection is then sampled from the scene, mirrored about the horizon and shaken
 * sideways, and is laid over the tint. Bright glints go on top. sample turns premultiplied device
 * pixels back into straight colour and alpha.
 */
#include "water.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Sampled {
    Rgbf colour;
    double alpha = 0;
};

// Premultiplied lookup in the reflected scene; out-of-range gives nothing.
Sampled sample(const QImage* scene, double scale, double x, double y) {
    // Without a scene every sample has zero alpha, so no reflection is drawn.
    if (!scene)
        return {};
    // Logical coordinates are scaled to device pixels and truncated. Points outside the image give
    // nothing.
    const int sx = int(x * scale), sy = int(y * scale);
    if (sx < 0 || sy < 0 || sx >= scene->width() || sy >= scene->height())
        return {};
    const QRgb px = reinterpret_cast<const QRgb*>(scene->constScanLine(sy))[sx];
    const double a = qAlpha(px) / 255.0;
    if (a <= 0)
        return {};
    // Dividing by alpha undoes premultiplication. The check above keeps a from being zero here.
    return {{qRed(px) / 255.0 / a, qGreen(px) / 255.0 / a, qBlue(px) / 255.0 / a}, a};
}

} // namespace

void paintWater(QPainter& p, const Canvas& c, const WaterStyle& s, const QImage* scene) {
    // A bottom or right of zero or less falls back to the canvas size.
    const double bottom = s.bottom > 0 ? s.bottom : c.size.height();
    const double right = s.right > 0 ? s.right : c.size.width();
    Layer layer(c, QRectF(s.left, s.horizon, right - s.left, bottom - s.horizon));
    const Noise ripple(s.seed), sway(s.seed + 13);
    const Rgbf nearC = Rgbf::of(s.nearColour), farC = Rgbf::of(s.farColour);
    const Rgbf glint = Rgbf::of(palette::paperLight);
    // A depth of at least 1 keeps t finite even when bottom is at or above the horizon.
    const double depth = std::max(1.0, bottom - s.horizon);

    layer.shade([&](double x, double y) {
        const double t = clamp01((y - s.horizon) / depth);
        const double tone = smoothstep(0.0, 1.0, t);
        double a =
            s.opacity * (0.18 + 0.82 * tone) * (0.85 + 0.3 * ripple.fbm(x * 0.01, y * 0.05, 3));
        const Rgbf base = mix(farC, nearC, tone);
        // Long thin ripples: bright and dark streaks stretched along the water.
        const double r = ripple.fbm(x * 0.0045 + 3.0, y * (0.33 - 0.2 * t), 4);
        const double dark = smoothstep(0.28, 0.5, r) * s.ripples;
        const double bright = smoothstep(0.3, 0.55, -r) * s.ripples;
        QRgb out = premul(base, clamp01(a + dark * 0.35 * (0.4 + tone)));
        // The reflection, shaken sideways more and more towards the viewer.
        const double shake = sway.fbm(x * 0.015, y * 0.4, 3) * (1.0 + 6.0 * t);
        // Mirroring about the horizon: with the horizon at 300, y = 320 samples row 280 (280.5
        // before truncation).
        const Sampled m = sample(scene, c.scale, x + shake, 2.0 * s.horizon - y + 0.5);
        // The reflection fades to nothing at the bottom and weakens under bright glints.
        const double fadeR = s.reflection * std::pow(1.0 - t, 1.3) * (1.0 - 0.6 * bright);
        if (m.alpha > 0)
            out = over(out, mix(m.colour, base, 0.35), m.alpha * fadeR);
        return over(out, glint, bright * 0.55);
    });
    layer.drawOn(p);
}

} // namespace art
