// The sound switch of the main window: a blue loudspeaker in a blue square, with one
// wave travelling outwards over four frames and a fifth, silent frame.
#include "artgen.h"

#include <QPainterPath>

namespace art {

namespace {

const QColor kBlue(0x2B, 0x5C, 0xB0);
const QColor kBlueLight(0x8F, 0xB4, 0xE8);

void drawSpeaker(QPainter& p, int frame) {
    p.setPen(QPen(kBlue, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 18), 2, 2);
    // The loudspeaker: a small box and its flared cone.
    QPainterPath body;
    body.addRect(QRectF(3.5, 7, 3, 5));
    QPainterPath cone;
    cone.moveTo(6.5, 7);
    cone.lineTo(10.5, 3.5);
    cone.lineTo(10.5, 15.5);
    cone.lineTo(6.5, 12);
    cone.closeSubpath();
    QLinearGradient g(0, 3.5, 0, 15.5);
    g.setColorAt(0, kBlueLight);
    g.setColorAt(1, kBlue);
    p.setPen(QPen(kBlue.darker(130), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(body.united(cone));
    if (frame >= 4)
        return;
    // The single wave, further out in every frame.
    const double r = 2.2 + frame * 1.9;
    const QPointF mouth(10.5, 9.5);
    p.setPen(QPen(kBlue, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double span = frame < 3 ? 100 : 84;
    p.drawArc(QRectF(mouth.x() - r, mouth.y() - r, 2 * r, 2 * r), int(-span / 2 * 16),
              int(span * 16));
}

} // namespace

void speakerArt(Output& out) {
    for (int frame = 0; frame <= 4; ++frame)
        out.picture(QStringLiteral("speaker_%1").arg(frame), QSize(20, 19), Backdrop::Opaque,
                    [frame](QPainter& p, const Canvas&) { drawSpeaker(p, frame); });
}

} // namespace art
