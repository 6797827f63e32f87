// Coin-casting window: the misty lake with its greeting banner, the instruction
// lettering that sits on it, the two coin faces and the two kinds of line.
#include "artgen.h"

#include "brush.h"
#include "buildings.h"
#include "coins.h"
#include "flora.h"
#include "glyphs.h"
#include "landscape.h"
#include "lettering.h"
#include "ornaments.h"
#include "paper.h"
#include "water.h"

namespace art {

namespace {

// The background is laid out in units of this size; the window's pictures and controls are placed
// by the rectangles below in the same units.
const QSize kSize(650, 432);
// The horizon of the lake: ridges stand on it, the water starts below it, and the mist, the pier
// and the willow are placed from it.
constexpr double kWater = 338;

// Where the window lays its own pictures and controls over the background.
const QRectF kChineseText(56, 120, 264, 134);  // ier1
// The picture sizes given in castArt for ier1, ier2 and ier equal the sizes of these three
// rectangles, so that groundPatch can map each rectangle onto the whole of its picture.
const QRectF kRussianText(380, 115, 205, 146); // ier2
const QRectF kHeading(144, 87, 166, 49);       // ier
// These three areas are only veiled, not cleared, so the lake still shows faintly under the coins,
// the lines and the buttons.
const QRectF kCoinArea(40, 110, 310, 210);
const QRectF kLineArea(365, 120, 235, 160);
const QRectF kButtonStrip(116, 360, 418, 32);

// The bare sheet: paper and a breath of sky. The lettering pictures are cut from it.
void castGround(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.028, 0.8, 0.06, 201});
    paintSkyWash(p, c, palette::mistBlue, 0, 170, 0.16);
}

// drawCast and groundPatch both call this, so the background and the lettering pictures are cut
// from sheets painted with the same style and seed.
QImage groundImage(double scale) {
    return paintImage(kSize, scale, Backdrop::Opaque, castGround);
}

// Painted back to front: the far ridge, the cliff at the right edge, a darker ridge on the cliff,
// the low left bank, and then the trees, the hut and the pine on the cliff.
void castHills(QPainter& p, const Canvas& c) {
    Ridge far{kWater - 4,
              {{90, 58, 80, 1.3}, {215, 44, 70}, {330, 30, 80}, {440, 66, 85, 1.5}, {545, 40, 60}},
              6,
              0.035,
              211};
    MountainStyle fs{palette::farBlue,
                     palette::farBlue.darker(120),
                     0.42,
                     2.5,
                     0.45,
                     0.35,
                     292,
                     kWater - 4,
                     0.4,
                     0.3};
    paintMountains(p, c, far, fs);
    Ridge cliff{kWater, {{646, 246, 46, 1.1}, {600, 80, 40, 1.6}}, 9, 0.04, 212};
    MountainStyle cs{
        palette::hillGreen, palette::deepGreen, 1.0, 3, 0.85, 0.72, 250, kWater, 0.7, 0.1};
    paintMountains(p, c, cliff, cs);
    Ridge inner{kWater, {{640, 150, 26, 1.0}}, 6, 0.05, 216};
    MountainStyle ins{
        palette::deepGreen, palette::pineInk, 0.55, 2.5, 0.6, 0.4, 230, kWater, 0.8, 0.1};
    paintMountains(p, c, inner, ins);
    Ridge bank{kWater, {{40, 30, 75, 0.8}}, 5, 0.05, 213};
    MountainStyle bs{
        palette::hillGreen, palette::deepGreen, 0.7, 2.5, 0.6, 0.45, 318, kWater, 0.6, 0.3};
    paintMountains(p, c, bank, bs);
    drawTreeLine(p, QPointF(615, 104), QPointF(646, 100), 10, 214, palette::deepGreen, 0.7);
    PavilionStyle hut;
    hut.railing = false;
    drawPavilion(p, QPointF(630, 100), 16, hut);
    // The pine's x comes from the cliff ridge through reach, so it follows the cliff if its peaks
    // change; the 4 units move it to the right of that point.
    drawPine(p, QPointF(cliff.reach(150, 560, 650) + 4, 150), 40, -0.45, 215);
}

// Only what is painted inside the capture (hills and pier) reaches paintWater through `above` and
// can be mirrored; the mist, willow, reeds and boat come after the water, so they get no
// reflection.
void castLake(QPainter& p, const Canvas& c) {
    const QImage above = paintCaptured(p, c, [&](QPainter& q) {
        castHills(q, c);
        PavilionStyle pier;
        pier.stilts = true;
        drawPavilion(q, QPointF(66, kWater + 4), 30, pier);
    });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.4;
    w.reflection = 0.3;
    w.seed = 221;
    paintWater(p, c, w, &above);
    // One thin band lies on the waterline, and a wider one lies on the water at 300.
    paintMist(p, c, MistBand{kWater - 2, 5, 0.6, -1e9, 1e9, 0, 222});
    paintMist(p, c, MistBand{300, 14, 0.7, -1e9, 1e9, 0, 223});
    drawWillow(p, QPointF(6, kWater + 2), 210, 36, 0.06, 224);
    drawReeds(p, QPointF(26, 424), 46, 40, 10, 225);
    drawBoat(p, QPointF(470, 414), 22, true, withAlpha(palette::ink, 0.85));
}

void castCornerCoins(QPainter& p, const Canvas& c) {
    // These coins sit low at the right, below kLineArea and right of kButtonStrip, and are drawn
    // after the veils in drawCast, so they keep their full strength.
    drawCoin(p, c, QPointF(578, 334), 23, CoinStyle{Metal::Bronze, false, 231, 10, true, 0.8});
    drawCoin(p, c, QPointF(608, 364), 23, CoinStyle{Metal::OldBronze, false, 232, -14, true, 1.0});
    drawCoin(p, c, QPointF(580, 390), 23, CoinStyle{Metal::Brass, false, 233, 30, true, 0.6});
}

void castBanner(QPainter& p, const Canvas& c) {
    const QRectF banner(34, 10, 582, 56);
    drawBanner(p, c, banner, 241);
    const QFont font = decorFont(21, Face::Italic);
    const QString text = QStringLiteral("«Книга Перемен» приветствует тебя, о, Странник!");
    // The text is centred by hand: for example, with w = 400 the left edge is 325 - 200 = 125, and
    // drawing left-aligned in a box of exactly that width puts the middle of the line on the
    // banner's middle. The seals then sit 30 units before and 12 units after it.
    const double w = textWidth(font, text);
    const double left = banner.center().x() - w / 2;
    drawLines(p, {text}, font, palette::inkWarm, left, w, banner.top() + 14, Qt::AlignLeft);
    drawSeal(p, QRectF(left - 30, banner.top() + 19, 18, 18), 243, false, 1);
    drawSeal(p, QRectF(left + w + 12, banner.top() + 19, 18, 18), 242, true, 2);
}

void drawCast(QPainter& p, const Canvas& c) {
    // The ground is painted first and is also the colour source of every veil, so veiled places
    // fade toward the bare sheet rather than toward a flat colour.
    const QImage ground = groundImage(c.scale);
    p.drawImage(c.rect(), ground);
    castLake(p, c);
    // The places under the window's controls go back to bare, calm paper.
    paintVeil(p, c, kCoinArea, 14, 0.35, ground);
    paintVeil(p, c, kLineArea, 10, 0.35, ground);
    paintVeil(p, c, kButtonStrip, 16, 0.8, ground);
    // At full strength the three lettering areas show bare ground, the same sheet from which
    // groundPatch cuts the ier pictures.
    paintVeil(p, c, QList<QRectF>{kChineseText, kRussianText, kHeading}, 10, 1.0, ground);
    castCornerCoins(p, c);
    castBanner(p, c);
}

// A piece of the bare sheet exactly as it lies under `where`.
void groundPatch(QPainter& p, const Canvas& c, const QRectF& where) {
    const QImage ground = groundImage(c.scale);
    // The source rectangle is in the ground image's pixels, so the rectangle is scaled. For
    // example, kHeading at scale 2 gives (288, 174, 332, 98).
    const QRectF src(where.left() * c.scale, where.top() * c.scale, where.width() * c.scale,
                     where.height() * c.scale);
    p.drawImage(c.rect(), ground, src);
}

} // namespace

static void drawChineseText(QPainter& p, const Canvas& c) {
    groundPatch(p, c, kChineseText);
    // Columns read from the right; the last one ends early and carries the seal.
    const int lengths[] = {5, 5, 5, 4, 5, 5, 5, 2};
    const double size = 17, step = 30;
    GlyphInk ink{withAlpha(palette::ink, 0.92), 0.075, 0.05};
    for (int col = 0; col < 8; ++col) {
        const double x = c.size.width() - 26 - col * step;
        drawGlyphColumn(p, QPointF(x, 16), size, lengths[col], 300 + col * 17, ink, 1.2);
    }
    // x = 264 - 26 - 210 - 8 = 20, which puts the seal on the last, two-glyph column, below its
    // glyphs.
    drawSeal(p, QRectF(c.size.width() - 26 - 7 * step - 8, 64, 16, 16), 321, true, 1);
}

static void drawRussianText(QPainter& p, const Canvas& c) {
    groundPatch(p, c, kRussianText);
    const QStringList lines = {
        QStringLiteral("Сосредоточься на вопросе,"), QStringLiteral("ответ на который"),
        QStringLiteral("для тебя важнее всего."),    QStringLiteral("Пусть ничто иное"),
        QStringLiteral("не занимает твой ум."),
    };
    // drawLines returns where the last line ends; the bullet is centred 10 units below it.
    const double bottom = drawLines(p, lines, decorFont(16, Face::Italic), palette::inkWarm, 4,
                                    c.size.width() - 8, 16, Qt::AlignHCenter, 1.3);
    drawBullet(p, QPointF(c.size.width() / 2, bottom + 10), 3.2);
}

static void drawHeading(QPainter& p, const Canvas& c) {
    groundPatch(p, c, kHeading);
    drawGlyphRow(p, QPointF(10, 21), 21, 4, 351, GlyphInk{palette::ink, 0.085, 0.1}, 1.13);
    BrushStyle line{withAlpha(palette::seal, 0.85), 0.4, 7, 0.1, true, 352};
    brushStroke(p, QList<QPointF>{{12, 37}, {56, 36}, {102, 37}}, 1.8, profile::press(), line);
}

static void drawLine(QPainter& p, bool broken) {
    // Each stroke gets its own seed (401, 402, 403), so the three strokes differ in texture. Both
    // kinds run from 4.5 to 95.5 at the same width; the broken one leaves a gap from 45.5 to 54.5.
    BrushStyle bs{palette::ink, 0.22, 9, 0.12, true, broken ? 402u : 401u};
    if (!broken) {
        brushStroke(p, QList<QPointF>{{4.5, 5.6}, {50, 5.2}, {95.5, 5.6}}, 6.6, profile::press(),
                    bs);
        return;
    }
    brushStroke(p, QList<QPointF>{{4.5, 5.6}, {25.5, 5.3}, {45.5, 5.5}}, 6.6, profile::press(), bs);
    bs.seed = 403;
    brushStroke(p, QList<QPointF>{{54.5, 5.5}, {75, 5.3}, {95.5, 5.6}}, 6.6, profile::press(), bs);
}

void castArt(Output& out) {
    out.picture(QStringLiteral("cast_background"), kSize, Backdrop::Opaque, drawCast);
    out.picture(QStringLiteral("ier1"), QSize(264, 134), Backdrop::Opaque, drawChineseText);
    out.picture(QStringLiteral("ier2"), QSize(205, 146), Backdrop::Opaque, drawRussianText);
    out.picture(QStringLiteral("ier"), QSize(166, 49), Backdrop::Opaque, drawHeading);
    // A radius of 39.5 around (42.5, 41.5) leaves a margin of 2 to 4 units inside 86 × 84. The two
    // coins differ in metal, seed, the second field and the last value.
    out.picture(QStringLiteral("coin_yang"), QSize(86, 84), Backdrop::Transparent,
                [](QPainter& p, const Canvas& c) {
                    drawCoin(p, c, QPointF(42.5, 41.5), 39.5,
                             CoinStyle{Metal::Bronze, false, 501, 0, true, 0.8});
                });
    out.picture(QStringLiteral("coin_yin"), QSize(86, 84), Backdrop::Transparent,
                [](QPainter& p, const Canvas& c) {
                    drawCoin(p, c, QPointF(42.5, 41.5), 39.5,
                             CoinStyle{Metal::Brass, true, 502, 0, true, 0.5});
                });
    out.picture(QStringLiteral("line_solid"), QSize(100, 11), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawLine(p, false); });
    out.picture(QStringLiteral("line_broken"), QSize(100, 11), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawLine(p, true); });
}

} // namespace art
