/*
 * Turns a centre line into a filled brush stroke. sampleStroke walks the path at evenly spaced
 * lengths and records, for each sample, a position, a normal and a half width taken from the
 * profile and a noise wobble. ribbon joins two offsets of those samples into a closed polygon.
 * brushStroke fills either one full ribbon or, for dry strokes, several bristle ribbons that end
 * early at random, adds round caps, and paints them as one simplified path. smoothPath and
 * brushArrow both end in brushStroke.
 */
#include "brush.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace profile {

// Clamping t keeps the sine away from zero, so the ends stay about 0.8 + 0.2·sqrt(sin(0.02π)) ≈
// 0.85 wide while the middle reaches 1.0.
Profile even() {
    return [](double t) {
        return 0.8 + 0.2 * std::sqrt(std::sin(M_PI * std::clamp(t, 0.02, 0.98)));
    };
}

Profile taper() {
    return [](double t) {
        // The bump peaks at t = 0.06, where head is 1.15; the +0.02 keeps the tip at t = 1 from
        // reaching zero width.
        const double head = 0.85 + 0.3 * std::exp(-std::pow((t - 0.06) / 0.07, 2));
        return head * std::pow(1.0 - t, 0.75) + 0.02;
    };
}

Profile swell() {
    return [](double t) {
        return std::pow(std::sin(M_PI * t), 0.8) + 0.03;
    };
}

Profile press() {
    return [](double t) {
        const double waist = 0.14 * std::sin(M_PI * t);
        const double tail = 0.12 * std::exp(-std::pow((t - 0.93) / 0.05, 2));
        return 0.96 - waist + tail;
    };
}

Profile flare() {
    return [](double t) {
        const double grow = 0.35 + 0.95 * std::pow(t / 0.8, 1.4);
        // Both branches nearly meet at t = 0.8: the rising part gives 0.35 + 0.95 = 1.3 and the
        // falling part 1.3 + 0.02 = 1.32.
        return t < 0.8 ? grow : 1.3 * std::pow((1.0 - t) / 0.2, 0.7) + 0.02;
    };
}

Profile drop() {
    return [](double t) {
        return std::pow(std::sin(M_PI * std::pow(t, 0.6)), 0.7) + 0.05;
    };
}

Profile thinning(double end) {
    return [end](double t) {
        // cap climbs from 0.6 to 1 over the first 0.016 of t, a quick landing, after which the
        // width moves linearly from 1 to `end`.
        const double cap = std::min(1.0, t * 25.0 + 0.6);
        return cap * (1.0 + (end - 1.0) * t);
    };
}

} // namespace profile

// Each segment's control points are p1 + (p2 − p0)/6 and p2 − (p3 − p1)/6; at the ends the index
// is clamped, so the first and last points stand in for the missing neighbours. One point yields a
// bare moveTo, two a straight line.
QPainterPath smoothPath(const QList<QPointF>& pts) {
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts.front());
    if (pts.size() == 2) {
        path.lineTo(pts[1]);
        return path;
    }
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[std::max<qsizetype>(0, i - 1)];
        const QPointF p1 = pts[i], p2 = pts[i + 1];
        const QPointF p3 = pts[std::min<qsizetype>(pts.size() - 1, i + 2)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

namespace {

struct Sample {
    QPointF pos;
    QPointF normal;
    double half; // half width
};

std::vector<Sample> sampleStroke(const QPainterPath& centre, double width, const Profile& prof,
                                 const BrushStyle& style) {
    const double length = std::max(0.5, centre.length());
    // About 1.5 samples per unit of length, kept within 12..600: a 20-long line gets 30 samples, a
    // 4-long one 12. Because n is at least 12, the division by n − 1 is never by zero, and the
    // first and last samples sit exactly on the ends.
    const int n = std::clamp(int(length * 1.5), 12, 600);
    const Noise edge(style.seed);
    std::vector<Sample> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        const double pct = centre.percentAtLength(t * length);
        const double angle = qDegreesToRadians(centre.angleAtPercent(pct));
        // angleAtPercent counts degrees counter-clockwise with y up, so sin is negated for screen
        // coordinates; the normal is this tangent turned a quarter turn.
        const QPointF tangent(std::cos(angle), -std::sin(angle));
        const double wobble = 1.0 + style.rough * edge.at(t * length * 0.15, 1.7);
        out.push_back({centre.pointAtPercent(pct), QPointF(-tangent.y(), tangent.x()),
                       0.5 * width * std::max(0.0, prof(t)) * wobble});
    }
    return out;
}

// One ribbon between fractions `a` and `b` of the width (-0.5..0.5), up to sample `last`.
QPainterPath ribbon(const std::vector<Sample>& s, double a, double b, size_t last) {
    QPolygonF poly;
    for (size_t i = 0; i <= last; ++i)
        poly << s[i].pos + s[i].normal * (2.0 * a * s[i].half);
    for (size_t i = last + 1; i-- > 0;)
        poly << s[i].pos + s[i].normal * (2.0 * b * s[i].half);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

} // namespace

void brushStroke(QPainter& p, const QPainterPath& centre, double width, const Profile& prof,
                 const BrushStyle& style) {
    const std::vector<Sample> s = sampleStroke(centre, width, prof, style);
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    // With bristles, the width is cut into k bands of 1/k, each widened by 0.35/k on both sides so
    // neighbours overlap; for k = 7 a band is 0.143 wide with 0.05 padding. About 70% of bands
    // stop early, never before 1 − dry of the length.
    if (style.dry <= 0 || style.bristles < 2) {
        shape.addPath(ribbon(s, -0.5, 0.5, s.size() - 1));
    } else {
        Rng rng(style.seed * 7 + 3);
        const int k = style.bristles;
        for (int b = 0; b < k; ++b) {
            const double lo = -0.5 + double(b) / k, hi = lo + 1.0 / k;
            const double pad = 0.35 / k;
            double end = 1.0;
            if (rng.chance(0.7))
                end = 1.0 - style.dry * std::pow(rng.uniform(), 0.8);
            const auto last = size_t(std::lround(end * double(s.size() - 1)));
            // The floor of 1 keeps every band at least two samples long, so ribbon never builds a
            // zero-length polygon.
            shape.addPath(ribbon(s, std::max(-0.5, lo - pad), std::min(0.5, hi + pad),
                                 std::max<size_t>(1, last)));
        }
    }
    if (style.roundCaps) {
        const Sample& a = s.front();
        if (a.half > 0.15)
            shape.addEllipse(a.pos, a.half, a.half);
        const Sample& z = s.back();
        // No cap is put on the lifting end of a dry stroke, so the ends of the bristle streaks
        // stay ragged.
        if (z.half > 0.15 && style.dry <= 0)
            shape.addEllipse(z.pos, z.half, z.half);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(style.ink);
    // simplified() merges the overlapping bands and caps under the winding rule, so overlaps are
    // filled once rather than doubling the ink.
    p.drawPath(shape.simplified());
    p.restore();
}

void brushStroke(QPainter& p, const QList<QPointF>& points, double width, const Profile& prof,
                 const BrushStyle& style) {
    brushStroke(p, smoothPath(points), width, prof, style);
}

void brushArrow(QPainter& p, const QPainterPath& shaft, double width, const QColor& ink,
                std::uint32_t seed) {
    BrushStyle style;
    style.ink = ink;
    style.seed = seed;
    style.dry = 0.25;
    brushStroke(p, shaft, width, profile::taper(), style);
    // The head: two short strokes pulled back from the tip.
    const QPointF tip = shaft.pointAtPercent(1.0);
    // The head's direction is read at 97% of the shaft; its two strokes start 3.2 × width back
    // from the tip, spread 0.62 of that to each side, and end a little past the tip with dry 0 so
    // they are solid.
    const double angle = qDegreesToRadians(shaft.angleAtPercent(0.97));
    const QPointF dir(std::cos(angle), -std::sin(angle));
    const QPointF side(-dir.y(), dir.x());
    const double len = width * 3.2;
    for (double sgn : {-1.0, 1.0}) {
        const QPointF back = tip - dir * len + side * (sgn * len * 0.62);
        const QPointF mid = (tip + back) / 2 + side * (sgn * len * 0.06);
        BrushStyle head = style;
        head.seed = seed + (sgn > 0 ? 11 : 17);
        head.dry = 0;
        brushStroke(p, QList<QPointF>{back, mid, tip + dir * (width * 0.15)}, width * 1.05,
                    profile::flare(), head);
    }
}

} // namespace art
