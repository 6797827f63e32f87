// The program's own icon for the desktop: a bronze coin with a square hole on a disc of
// warm paper ringed by one sweep of the brush, the hexagram Tai (Peace) written in ink
// beside it and a small red seal. Painted for every size of the icon theme and written
// once more as SVG. The small sizes keep only the paper, the ring and the coin, drawn
// on the pixel grid so that the hole stays sharp at 16 pixels.
#include "artgen.h"

#include "brush.h"
#include "glyphs.h"
#include "palette.h"
#include "svgsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace art {

namespace {

// Everything is drawn on a square of this many units and scaled to the size wanted.
constexpr double kUnits = 128;
constexpr QPointF kCentre(64, 64);

QPainterPath disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath square(QPointF c, double half) {
    QPainterPath path;
    path.addRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
    return path;
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
    // The SVG writer repeats a gradient with every later change of state while it is
    // the current brush; a plain brush keeps the file small.
    p.setBrush(Qt::NoBrush);
}

// The paper disc with a soft shadow under it, lighter where the light falls.
void paperDisc(QPainter& p, double r) {
    fill(p, disc(kCentre + QPointF(0, 1.5), r + 0.5), QColor(0x30, 0x24, 0x18, 60));
    QRadialGradient g(kCentre, r, kCentre + QPointF(-r * 0.25, -r * 0.3));
    g.setColorAt(0, palette::paperLight);
    g.setColorAt(0.7, palette::paper);
    g.setColorAt(1, palette::paperShade);
    fill(p, disc(kCentre, r), g);
}

// One sweep of the brush around the disc, nearly closed, as a painter draws the circle.
void ensoRing(QPainter& p, double r, double width) {
    QPainterPath arc;
    const double start = 118; // degrees, counter-clockwise from three o'clock
    arc.arcMoveTo(QRectF(kCentre.x() - r, kCentre.y() - r, 2 * r, 2 * r), start);
    arc.arcTo(QRectF(kCentre.x() - r, kCentre.y() - r, 2 * r, 2 * r), start, -338);
    BrushStyle style;
    style.ink = palette::inkWarm;
    style.dry = 0.3;
    style.bristles = 9;
    style.rough = 0.06;
    style.seed = 808;
    brushStroke(p, arc, width, profile::press(), style);
}

// A raised ring between two outlines, lit from the upper left.
void raisedRing(QPainter& p, const QPainterPath& outer, const QPainterPath& inner, QPointF c,
                double r) {
    QLinearGradient g(c + QPointF(-r, -r), c + QPointF(r, r));
    g.setColorAt(0, palette::bronzeLight.lighter(115));
    g.setColorAt(0.5, palette::bronzeLight);
    g.setColorAt(1, palette::bronzeDark);
    fill(p, outer.subtracted(inner), g);
}

struct CoinShape {
    QPointF centre;
    double radius;
    double hole; // half the side of the square hole
    double rim;  // width of the raised rim
    double lip;  // width of the raised border round the hole
    bool signs;  // four signs cast in relief
};

void coin(QPainter& p, const CoinShape& s) {
    const QPointF c = s.centre;
    const double r = s.radius;
    fill(p, disc(c + QPointF(r * 0.05, r * 0.08), r * 1.02).subtracted(square(c, s.hole)),
         QColor(0x20, 0x14, 0x0A, 90));
    QRadialGradient field(c, r, c + QPointF(-r * 0.35, -r * 0.4));
    field.setColorAt(0, palette::bronzeLight);
    field.setColorAt(0.55, palette::bronze);
    field.setColorAt(1, palette::bronzeDark);
    fill(p, disc(c, r).subtracted(square(c, s.hole)), field);
    // Green patina gathered in the sunken field.
    QRadialGradient patina(c + QPointF(r * 0.35, r * 0.3), r * 0.6);
    patina.setColorAt(0, withAlpha(palette::patina, 0.55));
    patina.setColorAt(1, withAlpha(palette::patina, 0));
    fill(p, disc(c, r - s.rim).subtracted(square(c, s.hole + s.lip)), patina);
    raisedRing(p, disc(c, r), disc(c, r - s.rim), c, r);
    raisedRing(p, square(c, s.hole + s.lip), square(c, s.hole), c, r);
    if (s.signs) {
        const QPointF spots[4] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
        const double d = (r - s.rim + s.hole + s.lip) / 2,
                     size = (r - s.rim - s.hole - s.lip) * 0.7;
        for (int i = 0; i < 4; ++i) {
            const QPointF at = c + spots[i] * d;
            const QRectF box(at.x() - size / 2, at.y() - size / 2, size, size);
            p.save();
            p.translate(r * 0.02, r * 0.025);
            drawGlyph(p, makeSimpleGlyph(41 + i), box,
                      GlyphInk{withAlpha(palette::bronzeDark.darker(130), 0.9), 0.15, 0}, 41 + i);
            p.restore();
            drawGlyph(p, makeSimpleGlyph(41 + i), box, GlyphInk{palette::bronzeLight, 0.14, 0},
                      41 + i);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(palette::bronzeDark.darker(140), 0.95), r * 0.035));
    p.drawEllipse(c, r, r);
    p.drawPath(square(c, s.hole));
}

// The hexagram Tai: three unbroken lines below, three broken above, each a brush stroke.
void hexagram(QPainter& p, QPointF bottomLeft, double width, double step, double thickness) {
    BrushStyle style;
    style.ink = palette::ink;
    style.rough = 0.05;
    for (int line = 0; line < 6; ++line) {
        const double y = bottomLeft.y() - line * step;
        const double x0 = bottomLeft.x(), x1 = x0 + width;
        style.seed = 900 + line;
        if (line < 3) {
            brushStroke(p, QList<QPointF>{{x0, y + 0.4}, {(x0 + x1) / 2, y - 0.5}, {x1, y}},
                        thickness, profile::press(), style);
        } else {
            const double half = width * 0.41;
            brushStroke(p, QList<QPointF>{{x0, y}, {x0 + half, y - 0.4}}, thickness,
                        profile::press(), style);
            style.seed += 50;
            brushStroke(p, QList<QPointF>{{x1 - half, y + 0.3}, {x1, y - 0.2}}, thickness,
                        profile::press(), style);
        }
    }
}

void drawFullIcon(QPainter& p) {
    paperDisc(p, 60);
    ensoRing(p, 55, 5.5);
    hexagram(p, QPointF(23, 82), 46, 10.5, 6.8);
    drawSeal(p, QRectF(23, 90, 16, 16), 77, true, 1);
    coin(p, CoinShape{QPointF(85, 82), 30, 7, 4.5, 2.6, true});
}

void drawSmallIcon(QPainter& p) {
    paperDisc(p, 62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::inkWarm, 8));
    p.drawEllipse(kCentre, 58, 58);
    coin(p, CoinShape{kCentre, 46, 16, 9, 6, false});
}

bool writeSvg(const QString& file, void (*draw)(QPainter&)) {
    SvgSheet sheet{QSize(int(kUnits), int(kUnits))};
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    const QByteArray svg = sheet.document(
        QStringLiteral("Вирдана"), QStringLiteral("Бронзовая монета с квадратным отверстием, "
                                                  "гексаграмма Тай и красная печать на круге "
                                                  "теплой бумаги"));
    QFile out(file);
    if (!sheet.complete() || !out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size() ||
        !out.flush()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%-28s %-12s %8lld bytes\n", qPrintable(QFileInfo(file).fileName()), "scalable",
                static_cast<long long>(svg.size()));
    return true;
}

} // namespace

bool iconArt(Output& out, const QString& dir) {
    const QString folder = QStringLiteral("icon");
    QDir(dir).mkpath(folder);
    auto icon = [&](int size, void (*draw)(QPainter&)) {
        out.picture(QStringLiteral("%1/virdana_%2").arg(folder).arg(size), QSize(size, size),
                    Backdrop::Transparent, [draw, size](QPainter& p, const Canvas&) {
                        p.scale(size / kUnits, size / kUnits);
                        draw(p);
                    });
    };
    for (int size : {16, 24, 32})
        icon(size, drawSmallIcon);
    for (int size : {48, 64, 128, 256})
        icon(size, drawFullIcon);
    return writeSvg(QDir(dir).filePath(folder + QStringLiteral("/virdana.svg")), drawFullIcon);
}

} // namespace art
