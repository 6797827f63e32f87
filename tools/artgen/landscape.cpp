/*
 * Helpers for the landscape pictures, each drawing straight onto the caller's painter. They cover
 * gradient washes for sky and sun, and a low bank made by filling a Ridge and a MountainStyle for
 * paintMountains. They also cover an offscreen capture that hands back its strokes as an image,
 * and seeded ripples.
 */
#include "landscape.h"

#include "brush.h"
#include "noise.h"

#include <cmath>

namespace art {

void paintSkyWash(QPainter& p, const Canvas& c, const QColor& top, double y0, double y1,
                  double strength) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, withAlpha(top, strength));
    // Strength is already down to 35% at 60% of the way to y1, so most of the colour gathers near
    // y0.
    g.setColorAt(0.6, withAlpha(top, strength * 0.35));
    g.setColorAt(1, withAlpha(top, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, y0, c.size.width(), y1 - y0));
    p.restore();
}

void paintSun(QPainter& p, QPointF centre, double radius, const QColor& colour, double strength) {
    // The stops at 0.6 and 0.64 of this 1.6-radius gradient fall at 0.96 and about 1.02 radius.
    // That gives a nearly solid disc with a sharp rim, then haze out to 1.6 radius.
    QRadialGradient g(centre, radius * 1.6);
    g.setColorAt(0, withAlpha(colour, strength));
    g.setColorAt(0.6, withAlpha(colour, strength * 0.92));
    g.setColorAt(0.64, withAlpha(colour, strength * 0.25));
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius * 1.6, radius * 1.6);
    p.restore();
}

void paintBank(QPainter& p, const Canvas& c, const Bank& b) {
    Ridge r;
    r.baseY = b.waterY;
    const double span = b.right - b.left;
    r.peaks = {{b.left + span * 0.5, b.height, span * 0.55, 0.5},
               {b.left + span * 0.3, b.height * 0.8, span * 0.3, 0.8}};
    r.rough = b.height * 0.25;
    r.roughScale = 0.05;
    r.seed = b.seed;
    MountainStyle s;
    s.body = b.colour;
    s.edge = mix(b.colour, palette::ink, 0.5);
    s.opacity = b.opacity;
    s.edgeWidth = 2.0;
    s.edgeStrength = 0.6;
    s.bodyStrength = 0.55;
    // Example: waterY 300 and height 14 fade from 294.4 to 300.5. fadeBottom has to stay positive,
    // since paintMountains reads zero as unset.
    s.fadeTop = b.waterY - b.height * 0.4;
    s.fadeBottom = b.waterY + 0.5;
    s.texture = 0.5;
    paintMountains(p, c, r, s);
}

QImage paintCaptured(QPainter& p, const Canvas& c, const std::function<void(QPainter&)>& draw) {
    QImage copy;
    {
        InkSheet sheet(p, c, 1.0);
        draw(sheet.painter());
        // The painter is ended before the copy is taken, so the copy holds every stroke before the
        // sheet leaves scope.
        sheet.painter().end();
        copy = sheet.image().copy();
    }
    return copy;
}

void paintRipples(QPainter& p, const QRectF& area, int count, std::uint32_t seed,
                  const QColor& ink) {
    Rng rng(seed);
    BrushStyle bs;
    for (int i = 0; i < count; ++i) {
        const double y = area.top() + area.height() * rng.uniform();
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        // Lower ripples are longer and thicker. Example: width 400, factor 0.08 and depth 0.5 give
        // a length of 32 and a width of 1.05.
        const double len = area.width() * rng.range(0.04, 0.12) * (0.5 + depth);
        const double x = area.left() + (area.width() - len) * rng.uniform();
        bs.ink = withAlpha(ink, rng.range(0.25, 0.55));
        bs.seed = seed + i;
        bs.dry = 0.3;
        brushStroke(p, QList<QPointF>{{x, y}, {x + len * 0.5, y - 0.4}, {x + len, y + 0.2}},
                    0.6 + 0.9 * depth, profile::swell(), bs);
    }
}

} // namespace art
