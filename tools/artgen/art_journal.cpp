// Journal window: a thread-bound booklet with vertical writing on its label, autumn
// leaves fallen on it and a red cord.
#include "artgen.h"

#include "glyphs.h"
#include "noise.h"
#include "palette.h"

#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

const QColor kLine(0x2E, 0x2A, 0x26);
const QColor kIndigo(0x2F, 0x40, 0x60);

// Drawn in the booklet's own frame, which drawBooklet has moved to the picture centre and turned
// by -8°. The steps go from back to front: the shadow, the page block, the page ticks, then the
// cover on top. The cover spans x -24..24 and y -30..30. The pages span x -25.5..22.5 and y
// -28..31.5, so only a 1.5-wide strip shows at the left and below. The shadow is offset by (+2,
// +3) and shows at the right and bottom.
void bookBlock(QPainter& p) {
    // Shadow, then the page edges peeking out below and to the left of the cover.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(QRectF(-22, -27, 48, 60), 2, 2);
    p.setPen(QPen(kLine, 0.8));
    p.setBrush(QColor(0xEE, 0xE4, 0xCC));
    p.drawRect(QRectF(-25.5, -28, 48, 59.5));
    p.setPen(QPen(withAlpha(QColor(0x9A, 0x8A, 0x6A), 0.8), 0.4));
    // The ticks start at y -26 and step by 1.4 while y is below 31, giving about 41 of them. They
    // lie in the 1-unit strip x -25..-24, just left of the cover edge, where they read as page
    // edges.
    for (double y = -26; y < 31; y += 1.4)
        p.drawLine(QPointF(-25, y), QPointF(-24, y));
    // The gradient runs corner to corner across the cover, lighter at the top left and darker at
    // the bottom right.
    QLinearGradient g(-25, -30, 25, 30);
    g.setColorAt(0, kIndigo.lighter(130));
    g.setColorAt(1, kIndigo.darker(115));
    p.setPen(QPen(kLine, 1.0));
    p.setBrush(g);
    p.drawRect(QRectF(-24, -30, 48, 60));
}

// Relies on bookBlock having been painted first in the same transformed frame, so the stitching
// and label lie on the cover.
void binding(QPainter& p) {
    // Four-hole stitching along the spine on the right.
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xCC), 1.0, Qt::SolidLine, Qt::FlatCap));
    const double holes[] = {-24, -9, 7, 22};
    for (double y : holes) {
        // Each stitch runs from the spine line at x 18.5 to the cover's right edge at x 24, and a
        // dark dot marks its hole.
        p.drawLine(QPointF(18.5, y), QPointF(24, y));
        p.setBrush(QColor(0x1A, 0x22, 0x33));
        p.drawEllipse(QPointF(18.5, y), 0.7, 0.7);
    }
    // The spine thread stops 0.5 short of the cover's top and bottom at ±30.
    p.drawLine(QPointF(18.5, -29.5), QPointF(18.5, 29.5));
    // The paper label with its column of signs.
    p.setPen(QPen(kLine, 0.7));
    p.setBrush(palette::paperLight);
    p.drawRect(QRectF(-19, -25, 11, 36));
    p.setPen(QPen(withAlpha(palette::seal, 0.8), 0.5));
    p.setBrush(Qt::NoBrush);
    // The red inner frame is inset by 1 on every side, spanning x -18..-9 and y -24..10.
    p.drawRect(QRectF(-18, -24, 9, 34));
    // There are four 7.4-square cells, one every 8 units down from y -22.5; the last ends at 8.9,
    // inside the inner frame. The makeGlyph argument steps by 3 (1101, 1104, 1107, 1110) while
    // drawGlyph's last argument steps by 1.
    for (int i = 0; i < 4; ++i)
        drawGlyph(p, makeGlyph(1101 + i * 3), QRectF(-17.2, -22.5 + i * 8, 7.4, 7.4),
                  GlyphInk{palette::ink, 0.1, 0}, 1101 + i);
}

// The outline is built around the origin, where Qt's y axis points down, so -90° is straight up.
// The lobe axes are -90 + (i - 2) * 52 degrees, that is -194, -142, -90, -38 and 14 for i = 0..4.
// The middle lobe is r long, its neighbours 0.92r and the outer ones 0.68r. Each lobe goes to a
// valley at 0.38r, 26° before its axis, curves out to its tip and back to 0.4r just past the axis.
// The final lineTo closes at the stem base (0, 0.15r).
QPainterPath mapleLeaf(double r) {
    QPainterPath leaf;
    const int lobes = 5;
    for (int i = 0; i < lobes; ++i) {
        const double a = qDegreesToRadians(-90.0 + (i - 2) * 52.0);
        const double len = r * (i == 2 ? 1.0 : (i == 1 || i == 3) ? 0.92 : 0.68);
        const double va = a - qDegreesToRadians(26.0);
        const QPointF valley(std::cos(va) * r * 0.38, std::sin(va) * r * 0.38);
        const QPointF tip(std::cos(a) * len, std::sin(a) * len);
        // The first lobe has no earlier lobe to join from, so the path starts at a point near the
        // centre instead of at a valley.
        if (i == 0)
            leaf.moveTo(QPointF(std::cos(va) * r * 0.2, std::sin(va) * r * 0.2 + r * 0.15));
        else
            leaf.lineTo(valley);
        leaf.quadTo(QPointF(std::cos(a - 0.3) * len * 0.8, std::sin(a - 0.3) * len * 0.8), tip);
        leaf.quadTo(QPointF(std::cos(a + 0.3) * len * 0.8, std::sin(a + 0.3) * len * 0.8),
                    QPointF(std::cos(a + 0.45) * r * 0.4, std::sin(a + 0.45) * r * 0.4));
    }
    leaf.lineTo(0, r * 0.15);
    leaf.closeSubpath();
    return leaf;
}

// save/restore keep the translate and rotate local to this leaf. The shadow's (0.8, 1.1) offset is
// applied inside the rotated frame, so it turns with the leaf.
void maple(QPainter& p, QPointF at, double r, double angle, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(mapleLeaf(r).translated(0.8, 1.1));
    QRadialGradient g(QPointF(0, -r * 0.2), r);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(170), 0.6));
    p.setBrush(g);
    p.drawPath(mapleLeaf(r));
    p.setPen(QPen(withAlpha(colour.darker(160), 0.8), 0.45));
    // The veins reuse mapleLeaf's lobe angle formula; if one changes, the other must change too,
    // or the veins miss the lobes.
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + (i - 2) * 52.0);
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a) * r * 0.7, std::sin(a) * r * 0.7));
    }
    p.setPen(QPen(colour.darker(170), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(r * 0.1, r * 0.75));
    p.restore();
}

void ginkgo(QPainter& p, QPointF at, double r, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath fan;
    fan.moveTo(0, 0);
    // Qt arc angles grow counter-clockwise from 3 o'clock. The two 52° arcs cover 35..87° and
    // 93..145° around the top. The lineTo down to -0.72r between them cuts the notch in the middle
    // of the fan. arcTo first draws a line from the origin to the arc start.
    fan.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 35, 52);
    fan.lineTo(0, -r * 0.72);
    fan.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 93, 52);
    fan.closeSubpath();
    QRadialGradient g(QPointF(0, 0), r);
    g.setColorAt(0, QColor(0xC9, 0x9A, 0x2A));
    g.setColorAt(1, QColor(0xF0, 0xC8, 0x4A));
    p.setPen(QPen(QColor(0x8A, 0x62, 0x18), 0.6));
    p.setBrush(g);
    p.drawPath(fan);
    p.setPen(QPen(QColor(0x8A, 0x62, 0x18), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, r * 0.6));
    p.restore();
}

// The red cord: it comes out of the binding, curls over the corner and ends in a tassel.
void cord(QPainter& p) {
    // The cord is drawn after the book's transform is restored, so these are plain picture
    // coordinates. It starts at (58, 62), loops once and ends at the knot near (72, 73).
    QPainterPath c;
    c.moveTo(58, 62);
    c.cubicTo(64, 66, 70, 60, 68, 54);
    c.cubicTo(66, 48, 58, 52, 62, 60);
    c.cubicTo(65, 66, 70, 70, 72, 73);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, wide and dark and then narrow and lighter, so the cord gets
    // a dark edge.
    p.setPen(QPen(palette::sealDark, 2.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(c);
    p.setPen(QPen(palette::seal, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(c);
    p.setPen(QPen(palette::seal, 0.8, Qt::SolidLine, Qt::RoundCap));
    // Five threads fan from the knot to x 72..76 at y 79. The knot disc is painted over their
    // upper ends.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(72.5, 73.5), QPointF(74 + i * 1.0, 79));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::sealDark);
    p.drawEllipse(QPointF(72.5, 73.5), 1.9, 1.9);
}

// The book is turned -8° about (38, 38), near the centre of the 80 × 80 picture. The transform is
// restored before the cord and leaves are drawn, so they keep their own angles and are painted on
// top of the book.
void drawBooklet(QPainter& p) {
    p.save();
    p.translate(38, 38);
    p.rotate(-8);
    bookBlock(p);
    binding(p);
    p.restore();
    cord(p);
    maple(p, QPointF(13, 14), 8, -35, QColor(0xD9, 0x7A, 0x22));
    ginkgo(p, QPointF(16, 66), 10, -28);
    maple(p, QPointF(40, 64), 12, 18, QColor(0xC0, 0x3A, 0x22));
}

} // namespace

// The lambda ignores the Canvas it is given and draws the booklet onto a transparent 80 × 80
// picture.
void journalArt(Output& out) {
    out.picture(QStringLiteral("booklet"), QSize(80, 80), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawBooklet(p); });
}

} // namespace art
