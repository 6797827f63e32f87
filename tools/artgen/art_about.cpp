// About window: a pale garden pond with a pavilion and trees, three coins at the left,
// and a calm field of paper for the text.
#include "artgen.h"

#include "buildings.h"
#include "coins.h"
#include "flora.h"
#include "glyphs.h"
#include "landscape.h"
#include "paper.h"
#include "water.h"

namespace art {

namespace {

const QSize kSize(313, 223);
constexpr double kWater = 196;
const QRectF kTextBlock(75, 16, 215, 153);

void aboutShore(QPainter& p, const Canvas& c) {
    Ridge far{150, {{110, 50, 70, 1.3}, {200, 70, 60, 1.6}, {300, 60, 60, 1.4}}, 6, 0.04, 801};
    MountainStyle fs{
        palette::farBlue, palette::farBlue.darker(120), 0.45, 2.5, 0.45, 0.35, 105, 150, 0.5, 0.3};
    paintMountains(p, c, far, fs);
    paintMist(p, c, MistBand{146, 10, 0.8, -1e9, 1e9, 0, 802});
    Ridge bank{kWater, {{280, 30, 70, 0.8}, {150, 12, 60, 0.8}}, 4, 0.05, 803};
    MountainStyle bs{
        palette::hillGreen, palette::deepGreen, 0.75, 2.5, 0.6, 0.5, 175, kWater, 0.6, 0.3};
    paintMountains(p, c, bank, bs);
    drawPavilion(p, QPointF(252, bank.topAt(252) + 5), 22, PavilionStyle{});
    drawLeafyTree(p, QPointF(214, bank.topAt(214) + 3), 34, 804, palette::leafGreen, 0.9);
    drawPine(p, QPointF(304, bank.topAt(304) + 3), 52, -0.05, 805);
    drawTreeLine(p, QPointF(120, kWater - 2), QPointF(180, kWater - 3), 9, 806, palette::hillGreen,
                 0.55);
}

void drawAbout(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.03, 0.9, 0.07, 811});
    paintSkyWash(p, c, palette::mistBlue, 0, 110, 0.2);
    const QImage above = paintCaptured(p, c, [&](QPainter& q) { aboutShore(q, c); });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.45;
    w.reflection = 0.35;
    w.seed = 812;
    paintWater(p, c, w, &above);
    // Right of the button's caption, so that nothing but water lies under it.
    drawLotusLeaf(p, QPointF(246, 211), 9, 813, false);
    drawLotusLeaf(p, QPointF(272, 216), 6, 814, false);
    paintVeil(p, c, kTextBlock, 14, 0.72, palette::paperLight);
    drawCoin(p, c, QPointF(36, 58), 24, CoinStyle{Metal::Bronze, false, 821, 8, true, 0.8});
    drawCoin(p, c, QPointF(38, 114), 24, CoinStyle{Metal::Brass, false, 822, -12, true, 0.6});
    drawCoin(p, c, QPointF(35, 170), 24, CoinStyle{Metal::OldBronze, false, 823, 22, true, 1.0});
    // Between the text block and the button, inside the part the window shows.
    drawSeal(p, QRectF(276, 173, 14, 14), 824, true, 1);
}

} // namespace

void aboutArt(Output& out) {
    out.picture(QStringLiteral("about_background"), kSize, Backdrop::Opaque, drawAbout);
}

} // namespace art
