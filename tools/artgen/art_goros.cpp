// Horoscope window: three small amber medallions with a brown figure each.
#include "artgen.h"

#include "coins.h"
#include "palette.h"

#include <QPainterPath>

namespace art {

namespace {

// This brown is shared by all three figures and by the yin-yang's dark half and outline.
const QColor kBrown(0x5A, 0x34, 0x18);

// The disc of radius 7.3 nearly fills the 16-unit picture. The gradient's centre sits up and left
// of (8, 8), so the light falls from there; a pale ring of radius 6 lies inside the rim.
void medallion(QPainter& p) {
    QRadialGradient g(QPointF(6.2, 5.8), 9.5);
    g.setColorAt(0, QColor(0xFA, 0xD3, 0x7E));
    g.setColorAt(0.6, palette::amber);
    g.setColorAt(1, QColor(0xB0, 0x68, 0x1C));
    p.setPen(QPen(QColor(0x8A, 0x4E, 0x16), 0.9));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
    p.setPen(QPen(withAlpha(QColor(0xFF, 0xEC, 0xB8), 0.7), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 6.0, 6.0);
}

// A guardian beast in profile: a maned head, a crouching body and a curled tail.
void beast(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    QPainterPath b;
    b.addEllipse(QPointF(8.6, 9.2), 3.4, 2.0);
    b.addEllipse(QPointF(5.3, 6.6), 1.9, 1.9);
    b.addEllipse(QPointF(4.0, 7.4), 1.1, 0.8);
    // The head, body and muzzle overlap in one path; simplified merges them into one outline, so
    // the even-odd fill of a path leaves no holes where they cross.
    p.drawPath(b.simplified());
    p.setPen(QPen(kBrown, 0.95, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.4, 10.4), QPointF(6.0, 12.3));
    p.drawLine(QPointF(10.8, 10.3), QPointF(11.4, 12.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath tail;
    tail.moveTo(11.8, 8.6);
    tail.cubicTo(13.4, 7.8, 12.9, 5.2, 11.2, 5.9);
    p.drawPath(tail);
    // A single pale point on the head serves as the eye.
    p.setPen(QPen(QColor(0xFA, 0xD3, 0x7E), 0.55));
    p.drawPoint(QPointF(5.0, 6.1));
}

void bonsai(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    p.drawPolygon(QPolygonF{QPointF(4.6, 11.2), QPointF(11.4, 11.2), QPointF(10.4, 13.0),
                            QPointF(5.6, 13.0)});
    p.setPen(QPen(kBrown, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trunk;
    trunk.moveTo(8, 11.2);
    trunk.cubicTo(6.2, 9.5, 9.8, 8.2, 8.0, 5.6);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrown);
    // The three leaf clusters are drawn as separate ellipses, not as one path, so their overlaps
    // stay filled.
    p.drawEllipse(QPointF(8.2, 4.6), 2.6, 1.3);
    p.drawEllipse(QPointF(5.2, 7.2), 2.0, 1.1);
    p.drawEllipse(QPointF(10.9, 7.8), 2.0, 1.1);
}

} // namespace

void horoscopeArt(Output& out) {
    // Each of the three pictures paints the medallion first and its figure on top, in the same
    // 16-unit square.
    const QSize size(16, 16);
    out.picture(QStringLiteral("goros_beast"), size, Backdrop::Transparent,
                [](QPainter& p, const Canvas&) {
                    medallion(p);
                    beast(p);
                });
    out.picture(QStringLiteral("goros_bonsai"), size, Backdrop::Transparent,
                [](QPainter& p, const Canvas&) {
                    medallion(p);
                    bonsai(p);
                });
    out.picture(QStringLiteral("goros_yinyang"), size, Backdrop::Transparent,
                [](QPainter& p, const Canvas&) {
                    medallion(p);
                    drawYinYang(p, QPointF(8, 8), 4.6, kBrown, QColor(0xFB, 0xE2, 0xA6), 0);
                    p.setPen(QPen(kBrown, 0.5));
                    p.setBrush(Qt::NoBrush);
                    // The ring repeats the yin-yang's radius to give its edge an outline.
                    p.drawEllipse(QPointF(8, 8), 4.6, 4.6);
                });
}

} // namespace art
