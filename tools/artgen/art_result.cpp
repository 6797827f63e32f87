// Result window: a misty garden lake seen through a pale sheet, with a bar for the name
// of the figure, a scroll in the corner and a few old coins, and the print sign.
#include "artgen.h"

#include "buildings.h"
#include "coins.h"
#include "flora.h"
#include "landscape.h"
#include "ornaments.h"
#include "paper.h"
#include "water.h"

namespace art {

namespace {

const QSize kSize(465, 468);
constexpr double kWater = 300;

// These are the window's own controls, in picture coordinates. drawResult unites the buttons and
// check box into one veiled area at x 56..371, y 384..442.
const QRectF kNameBar(62, 25, 378, 33);
const QRectF kTextPanel(36, 66, 395, 309);
const QRectF kButtons(94, 384, 277, 32);
const QRectF kCheckBox(56, 420, 204, 22);

// The far ridge is based at 150, with mist over its foot. Then come an island near x 215..250 just
// above the water, with trees, a pine and a small pavilion, and shore ridges at both edges in the
// island's style. The 150-tall pine at x 452 frames the right side.
void resultHills(QPainter& p, const Canvas& c) {
    Ridge far{150,
              {{40, 120, 70, 1.5},
               {150, 140, 60, 1.8},
               {260, 110, 90, 1.3},
               {360, 150, 60, 1.9},
               {450, 120, 60, 1.5}},
              8,
              0.035,
              601};
    MountainStyle fs{
        palette::farBlue, palette::farBlue.darker(125), 0.6, 3, 0.5, 0.42, 60, 150, 0.5, 0.3};
    paintMountains(p, c, far, fs);
    paintMist(p, c, MistBand{130, 16, 0.8, -1e9, 1e9, 0, 602});
    Ridge island{kWater - 2, {{250, 40, 75, 0.9}, {215, 30, 40, 1.2}}, 4, 0.05, 603};
    MountainStyle is{
        palette::hillGreen, palette::deepGreen, 0.85, 2.5, 0.6, 0.5, 180, kWater - 1, 0.6, 0.3};
    paintMountains(p, c, island, is);
    drawTreeLine(p, QPointF(196, kWater - 18), QPointF(300, kWater - 16), 22, 604,
                 palette::deepGreen, 0.8);
    drawPine(p, QPointF(236, kWater - 28), 44, 0.15, 605);
    drawPavilion(p, QPointF(278, kWater - 16), 18, PavilionStyle{});
    Ridge shore{kWater, {{10, 60, 70, 0.9}, {460, 70, 60, 1.1}}, 5, 0.05, 606};
    paintMountains(p, c, shore, is);
    drawPine(p, QPointF(452, kWater - 30), 150, -0.12, 607);
}

// The hills are painted inside paintCaptured, and the image it returns goes to paintWater as the
// scene to reflect. The willow's base is at y 470, below the 468-pixel canvas, so its trunk enters
// from beyond the bottom edge.
void resultGarden(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.03, 1.0, 0.07, 611});
    paintSkyWash(p, c, palette::mistBlue, 0, 150, 0.25);
    const QImage above = paintCaptured(p, c, [&](QPainter& q) { resultHills(q, c); });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.5;
    w.reflection = 0.35;
    w.seed = 612;
    paintWater(p, c, w, &above);
    paintMist(p, c, MistBand{kWater + 2, 5, 0.5, -1e9, 1e9, 0, 613});
    paintRipples(p, QRectF(80, 380, 300, 80), 9, 620, palette::inkSoft);
    drawWillow(p, QPointF(14, 470), 330, 40, 0.04, 619);
    drawRock(p, QPointF(28, 462), 62, 44, 614);
    drawReeds(p, QPointF(62, 466), 26, 50, 7, 616);
    drawLotusLeaf(p, QPointF(300, 455), 13, 617, true);
    drawLotusLeaf(p, QPointF(340, 448), 9, 618, false);
}

// The pale sheet covers x 12..453 and y 10..458, almost the whole picture, and softens the garden
// behind everything else.
void resultFrame(QPainter& p, const Canvas& c) {
    PanelStyle sheet;
    sheet.opacity = 0.2;
    sheet.shadow = 4;
    sheet.frameInset = 4;
    sheet.corners = false; // the scroll lies in the upper corner
    drawPanel(p, c, QRectF(12, 10, 441, 448), sheet);
    // The name bar: lighter paper between two fine rules.
    PanelStyle bar;
    bar.fill = palette::paperLight;
    bar.opacity = 0.92;
    bar.shadow = 3;
    bar.radius = 2;
    bar.frame = false;
    drawPanel(p, c, kNameBar, bar);
    p.save();
    p.setPen(QPen(withAlpha(QColor(0x5A, 0x4A, 0x3A), 0.7), 0.8));
    // Each rule sits 2.5 inside the bar's top or bottom and stops 4 short of its ends.
    p.drawLine(QPointF(kNameBar.left() + 4, kNameBar.top() + 2.5),
               QPointF(kNameBar.right() - 4, kNameBar.top() + 2.5));
    p.drawLine(QPointF(kNameBar.left() + 4, kNameBar.bottom() - 2.5),
               QPointF(kNameBar.right() - 4, kNameBar.bottom() - 2.5));
    p.restore();
    // The cream text panel of the window sits here; a fine rule frames it.
    PanelStyle text;
    // Opacity 1 makes the text panel fully cover the garden. The outline drawn next lies 2.5
    // outside it, so the window's own panel does not hide it.
    text.fill = palette::cream;
    text.opacity = 1.0;
    text.shadow = 4;
    text.radius = 0;
    text.frame = false;
    drawPanel(p, c, kTextPanel, text);
    p.save();
    p.setPen(QPen(withAlpha(QColor(0x5A, 0x4A, 0x3A), 0.6), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kTextPanel.adjusted(-2.5, -2.5, 2.5, 2.5));
    p.restore();
}

// The veil is painted after the frame and before the scroll and coins, so it dims only what lies
// behind the controls. The coins overlap one another in the bottom-right corner.
void drawResult(QPainter& p, const Canvas& c) {
    resultGarden(p, c);
    resultFrame(p, c);
    paintVeil(p, c, kButtons.united(kCheckBox), 18, 0.4, palette::panel);
    drawRolledScroll(p, QPointF(34, 38), 52, 11, -38);
    drawCoin(p, c, QPointF(446, 417), 15, CoinStyle{Metal::Brass, false, 633, 12, true, 0.6});
    drawCoin(p, c, QPointF(404, 443), 21, CoinStyle{Metal::Bronze, false, 632, -6, true, 0.8});
    drawCoin(p, c, QPointF(439, 446), 18, CoinStyle{Metal::OldBronze, false, 631, 20, true, 1.0});
}

// A sheet with lines of text and its upper right corner folded down.
void drawPrintGlyph(QPainter& p) {
    // The sheet spans x 4.5..20.5 and y 1.5..23.5 of the 25-pixel square. Its top-right corner is
    // cut 6.5 along each side, and the flap triangle fills that cut in a darker tone.
    const double fold = 6.5;
    QPolygonF sheet;
    sheet << QPointF(4.5, 1.5) << QPointF(20.5 - fold, 1.5) << QPointF(20.5, 1.5 + fold)
          << QPointF(20.5, 23.5) << QPointF(4.5, 23.5);
    p.setPen(QPen(QColor(0x4A, 0x44, 0x3C), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 1.5, 0, 23.5);
    g.setColorAt(0, QColor(0xFF, 0xFD, 0xF6));
    g.setColorAt(1, QColor(0xEC, 0xE4, 0xD2));
    p.setBrush(g);
    p.drawPolygon(sheet);
    QPolygonF flap;
    flap << QPointF(20.5 - fold, 1.5) << QPointF(20.5 - fold, 1.5 + fold)
         << QPointF(20.5, 1.5 + fold);
    p.setBrush(QColor(0xD8, 0xCE, 0xB6));
    p.drawPolygon(flap);
    p.setPen(QPen(QColor(0x6A, 0x64, 0x5C), 1.0, Qt::SolidLine, Qt::FlatCap));
    // The six lines sit at y 5.5, 8.5 … 20.5, all starting at x 7.5. The first is shortest because
    // at y 5.5 the flap already covers x 14..18.
    const double widths[] = {7, 12, 12, 10, 12, 8};
    for (int i = 0; i < 6; ++i) {
        const double y = 5.5 + i * 3.0;
        const double w = i == 0 ? widths[0] : widths[i];
        p.drawLine(QPointF(7.5, y), QPointF(7.5 + w, y));
    }
}

} // namespace

// Produces the opaque window background and the 25 × 25 transparent print icon.
void resultArt(Output& out) {
    out.picture(QStringLiteral("result_background"), kSize, Backdrop::Opaque, drawResult);
    out.picture(QStringLiteral("print_glyph"), QSize(25, 25), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawPrintGlyph(p); });
}

} // namespace art
