// Dream book window: a pale garden pond with rocks and reeds, quiet enough for the
// controls on top of it, and the bamboo sign of the dream book.
#include "artgen.h"

#include "flora.h"
#include "landscape.h"
#include "paper.h"
#include "water.h"

namespace art {

namespace {

const QSize kSize(537, 144);
// The horizon lies near the middle of the 144-unit height. The far ridge stands 6 units above it
// and its mist 8 units above it.
constexpr double kWater = 74;

// The combo box and the button are veiled together as one rectangle, from 129 to 401 across and 24
// to 107 down.
const QRectF kCombo(131, 24, 270, 27);
const QRectF kButton(129, 64, 272, 43);
const QRectF kHelp(462, 64, 47, 43);
const QRectF kStatus(8, 112, 522, 18);

void dreamShore(QPainter& p, const Canvas& c) {
    Ridge far{kWater - 6,
              {{60, 36, 70, 1.3}, {250, 30, 90}, {420, 44, 70, 1.5}, {520, 32, 60}},
              5,
              0.04,
              901};
    MountainStyle fs{palette::farBlue,
                     palette::farBlue.darker(120),
                     0.4,
                     2.5,
                     0.4,
                     0.33,
                     40,
                     kWater - 4,
                     0.5,
                     0.3};
    paintMountains(p, c, far, fs);
    paintMist(p, c, MistBand{kWater - 8, 6, 0.7, -1e9, 1e9, 0, 902});
    Ridge bank{kWater, {{30, 16, 60, 0.8}, {500, 14, 60, 0.8}}, 3, 0.05, 903};
    MountainStyle bs{
        palette::hillGreen, palette::deepGreen, 0.6, 2, 0.5, 0.45, kWater - 10, kWater, 0.6, 0.3};
    paintMountains(p, c, bank, bs);
    drawTreeLine(p, QPointF(6, kWater - 10), QPointF(70, kWater - 8), 14, 904, palette::hillGreen,
                 0.6);
}

void drawDream(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.025, 0.8, 0.05, 911});
    paintSkyWash(p, c, palette::mistBlue, 0, 60, 0.16);
    // The shore is captured so that paintWater can mirror it. Rocks, reeds, leaves and the bough
    // come after the water and are not mirrored.
    const QImage above = paintCaptured(p, c, [&](QPainter& q) { dreamShore(q, c); });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.38;
    w.reflection = 0.3;
    w.seed = 912;
    paintWater(p, c, w, &above);
    // The foreground is kept to the two ends, left of 108 and right of 418, leaving the middle
    // under the controls to the water.
    drawRock(p, QPointF(40, 110), 56, 28, 913);
    drawReeds(p, QPointF(84, 108), 40, 46, 10, 914);
    drawLotusLeaf(p, QPointF(108, 96), 8, 915, true);
    drawRock(p, QPointF(436, 112), 38, 20, 916);
    drawReeds(p, QPointF(522, 110), 24, 52, 8, 917);
    drawLotusLeaf(p, QPointF(440, 82), 7, 918, false);
    // The bough starts above the top edge and beyond the right edge of the 537-unit width, so it
    // enters from the corner.
    drawWillowBough(p, QPointF(548, -6), QPointF(418, 14), 42, 919);
    // Pale everywhere the window puts its controls and its status line.
    paintVeil(p, c, QRectF(0, 0, kSize.width(), kSize.height()), 0, 0.28, palette::paperLight);
    paintVeil(p, c, kCombo.united(kButton), 40, 0.5, palette::paperLight);
    paintVeil(p, c, kHelp, 16, 0.4, palette::paperLight);
    paintVeil(p, c, kStatus, 14, 0.45, palette::paperLight);
}

} // namespace

// Drawn in the 32-unit square of the glyph pictures. Both canes and all five leaves share one
// style, so changing `st` changes the whole glyph.
static void drawBambooGlyph(QPainter& p) {
    BambooStyle st;
    st.outlineWidth = 0.6;
    st.outline = QColor(0x2C, 0x4A, 0x2A);
    drawBambooCane(p, QPointF(11, 31), QPointF(13, 2.5), 4.2, 3, st);
    drawBambooCane(p, QPointF(19, 31), QPointF(21.5, 8), 3.4, 3, st);
    drawBambooLeaf(p, QPointF(13, 9), 0.2, 12, st, 931);
    drawBambooLeaf(p, QPointF(13, 11), 0.75, 11, st, 932);
    drawBambooLeaf(p, QPointF(21, 14), -0.35, 10, st, 933);
    drawBambooLeaf(p, QPointF(11, 15), 2.6, 10, st, 934);
    drawBambooLeaf(p, QPointF(21.5, 17), 0.55, 9, st, 935);
}

void dreamArt(Output& out) {
    out.picture(QStringLiteral("dream_background"), kSize, Backdrop::Opaque, drawDream);
    out.picture(QStringLiteral("bamboo_glyph"), QSize(32, 32), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawBambooGlyph(p); });
    // This is the same drawing as bamboo_glyph, passed through greyed for the disabled state.
    out.picture(
        QStringLiteral("bamboo_glyph_disabled"), QSize(32, 32), Backdrop::Transparent,
        [](QPainter& p, const Canvas&) { drawBambooGlyph(p); }, greyed);
}

} // namespace art
