// Main window: the lake with its pavilions, pagoda and willows, three coins, the
// greeting panel and the sign that leads on to the casting.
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

// Several elements take their vertical position from this value: the water's horizon, the near
// ridges, the banks and the shore buildings and trees. Changing it moves them all together.
constexpr double kWater = 286; // the far shore line of the lake

// The panel spans x 166..534 and y 24..320. mainPanelText derives its margins and start height
// from it, and mainPanel places the seal from its bottom-right corner.
const QRectF kPanel(166, 24, 368, 296);
// The sign that leads on to the casting: the word, the arrow and the yin-yang
// together, all under the window's casting button (left 560, top 434, 105 x 57
// in the window, whose picture starts under the 51-pixel toolbar).
const QRectF kOkSign(560, 383, 105, 57);

// The painting goes from back to front. First comes the far blue ridge based at 238, with a mist
// band at 226 over its foot. Then come the green ridges to the left and right, based just above
// kWater, and a second mist band at kWater - 14 over their feet. Both near ridges share one style.
void mainMountains(QPainter& p, const Canvas& c) {
    Ridge far{238,
              {{40, 95, 90, 1.3},
               {150, 70, 80},
               {300, 118, 95, 1.6},
               {420, 80, 110},
               {565, 150, 85, 1.9},
               {660, 105, 80, 1.4}},
              9,
              0.03,
              21};
    MountainStyle fs{
        palette::farBlue, palette::farBlue.darker(125), 0.5, 3, 0.45, 0.38, 175, 238, 0.5, 0.3};
    paintMountains(p, c, far, fs);
    paintMist(p, c, MistBand{226, 15, 0.85, -1e9, 1e9, 0, 31});
    Ridge left{kWater - 8, {{10, 95, 75, 1.5}, {88, 62, 60, 1.6}, {260, 40, 80}}, 7, 0.04, 22};
    MountainStyle ls{
        palette::hillGreen, palette::deepGreen, 0.72, 2.5, 0.6, 0.42, 230, kWater - 6, 0.6, 0.3};
    paintMountains(p, c, left, ls);
    Ridge right{kWater - 6, {{612, 150, 70, 1.7}, {690, 110, 60, 1.5}, {470, 45, 70}}, 7, 0.04, 23};
    paintMountains(p, c, right, ls);
    paintMist(p, c, MistBand{kWater - 14, 9, 0.75, -1e9, 1e9, 0, 32});
}

// Banks fill x 0..200 and 500..700 at the shore line, and a low tree line spans the far shore
// between them. The pagoda and two pines at the top right sit on the right-hand ridge from
// mainMountains.
void mainShore(QPainter& p, const Canvas& c) {
    paintBank(p, c, Bank{0, 200, kWater, 12, 41, palette::deepGreen, 0.75});
    paintBank(p, c, Bank{500, 700, kWater, 10, 42, palette::deepGreen, 0.75});
    drawTreeLine(p, QPointF(300, kWater - 1), QPointF(440, kWater - 2), 12, 43, palette::hillGreen,
                 0.55);
    drawPagoda(p, QPointF(612, 140), 13, 7, QColor(0x3A, 0x42, 0x45), 0.9);
    drawPine(p, QPointF(585, 158), 34, -0.25, 44);
    drawPine(p, QPointF(640, 162), 28, 0.3, 45);
    PavilionStyle hall;
    hall.tiers = 2;
    drawPavilion(p, QPointF(78, kWater - 4), 34, hall);
    PavilionStyle pier;
    pier.stilts = true;
    drawPavilion(p, QPointF(582, kWater + 6), 30, pier);
    drawBridge(p, QPointF(250, kWater + 2), QPointF(318, kWater + 2), 9, palette::inkSoft);
    drawLeafyTree(p, QPointF(22, kWater - 2), 46, 46, palette::leafGreen, 0.9);
    drawLeafyTree(p, QPointF(668, kWater - 3), 40, 47, palette::leafGreen, 0.9);
}

// The mountains and shore are painted inside paintCaptured, and the image it returns goes to
// paintWater as the scene above the horizon, for the reflection. The ripples, boat and low mist
// band come after the water, so they lie on its surface.
void mainLake(QPainter& p, const Canvas& c) {
    const QImage above = paintCaptured(p, c, [&](QPainter& q) {
        mainMountains(q, c);
        mainShore(q, c);
    });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.42;
    w.reflection = 0.32;
    w.seed = 51;
    paintWater(p, c, w, &above);
    paintRipples(p, QRectF(180, kWater + 20, 340, 150), 14, 52, palette::inkSoft);
    drawBoat(p, QPointF(452, 352), 24, false, palette::ink);
    paintMist(p, c, MistBand{kWater + 3, 5, 0.55, -1e9, 1e9, 0, 53});
}

// These are drawn after mainLake, so the willows overhang the water and the lotus leaves near the
// bottom edge lie on it.
void mainWillows(QPainter& p) {
    drawWillow(p, QPointF(150, kWater + 6), 120, 44, 0.12, 61);
    drawWillow(p, QPointF(690, kWater + 10), 140, 40, -0.2, 62);
    drawReeds(p, QPointF(535, 372), 40, 34, 9, 63);
    drawLotusLeaf(p, QPointF(300, 432), 15, 65, false);
    drawLotusLeaf(p, QPointF(338, 446), 18, 66, true);
    drawLotusLeaf(p, QPointF(262, 449), 11, 67, false);
    drawLotusLeaf(p, QPointF(395, 438), 10, 68, false);
    drawRock(p, QPointF(684, 380), 40, 20, 64);
}

// All three coins lie at x 58..122, left of the panel, which starts at 166.
void mainCoins(QPainter& p, const Canvas& c) {
    // Three coins as they fell after a throw.
    drawCoin(p, c, QPointF(58, 316), 27, CoinStyle{Metal::OldBronze, false, 71, 12, true, 1.0});
    drawCoin(p, c, QPointF(122, 352), 28, CoinStyle{Metal::Bronze, false, 72, -8, true, 0.8});
    drawCoin(p, c, QPointF(66, 394), 26, CoinStyle{Metal::Brass, false, 73, 25, true, 0.6});
}

} // namespace

// y is a running cursor; each drawLines or drawParagraph call returns the height used as the next
// start, so the items stack down the panel. The text column starts 20 inside the panel's left edge
// and is 328 wide. The title starts at y 46.
static void mainPanelText(QPainter& p) {
    const QColor ink = palette::inkWarm;
    const double left = kPanel.left() + 20, width = kPanel.width() - 40;
    double y = kPanel.top() + 22;
    const QFont title = decorFont(22, Face::Bold);
    y = drawLines(p, {QStringLiteral("Приветствуем тебя, Странник!")}, title, palette::sealDark,
                  left, width, y, Qt::AlignHCenter);
    // The underline spans 70 either side of the panel centre (x 280..420) and dips 1 pixel at its
    // middle.
    brushStroke(p,
                QList<QPointF>{{kPanel.center().x() - 70, y + 7},
                               {kPanel.center().x(), y + 6},
                               {kPanel.center().x() + 70, y + 7}},
                2.2, profile::press(),
                BrushStyle{withAlpha(palette::seal, 0.85), 0.3, 7, 0.1, true, 81});
    y = drawParagraph(p,
                      QStringLiteral("Древняя Книга Перемен готова говорить с тобой. Приходи к ней "
                                     "с ясной мыслью и открытым сердцем — и она укажет путь."),
                      decorFont(15, Face::Italic), ink, QRectF(left, y + 16, width, 100),
                      Qt::AlignHCenter, 1.3);
    y = drawLines(p, {QStringLiteral("Вопрошая Книгу, помни:")}, decorFont(16, Face::Bold), ink,
                  left, width, y + 12, Qt::AlignHCenter);
    const QStringList rules = {
        QStringLiteral("Задавай только один вопрос за раз."),
        QStringLiteral("Спрашивай искренне, не ради забавы."),
        QStringLiteral("Не повторяй вопрос дважды за одно гадание."),
        QStringLiteral("Пока падают монеты, держи вопрос в мыслях."),
    };
    const QFont body = decorFont(15);
    y += 8;
    // Each bullet sits 10 below the line's top and 5 inside the column. Its text is indented 16
    // and followed by 7 pixels of space.
    for (const QString& rule : rules) {
        drawBullet(p, QPointF(left + 5, y + 10), 3.6);
        y = drawLines(p, {rule}, body, ink, left + 16, width - 16, y, Qt::AlignLeft) + 7;
    }
    // The return value is dropped because nothing follows. Nothing here keeps the text above the
    // panel's bottom at 320, so longer text or bigger fonts run off the panel.
    drawLines(p, {QStringLiteral("Да будет ясным твой путь!")}, decorFont(16, Face::Italic),
              palette::sealDark, left, width, y + 10, Qt::AlignHCenter);
}

static void mainPanel(QPainter& p, const Canvas& c) {
    PanelStyle s;
    s.opacity = 0.8;
    s.fill = palette::panel;
    drawPanel(p, c, kPanel, s);
    mainPanelText(p);
    // The seal's 22-pixel square sits at x 496..518 and y 280..302, inside the panel's
    // bottom-right corner, and is painted over the panel and text.
    drawSeal(p, QRectF(kPanel.right() - 38, kPanel.bottom() - 40, 22, 22), 91, true, 4);
}

// middle is 383 + 57 / 2 = 411.5. The sign's centre x is 665 - 4 - 15.5 × 1.55, about 637, which
// leaves room for the halo of radius 24 on the right.
static void mainOk(QPainter& p) {
    const double middle = kOkSign.center().y();
    // The sign of yin and yang at the right, on a pale disc, ringed by a
    // brushed circle.
    const double radius = 15.5;
    const QPointF sign(kOkSign.right() - 4 - radius * 1.55, middle - 1);
    QRadialGradient halo(sign, radius * 1.55);
    // The pale disc is fully strong out to 60% of its radius and then fades to nothing at the
    // edge.
    halo.setColorAt(0.6, withAlpha(palette::paperLight, 0.9));
    halo.setColorAt(1, withAlpha(palette::paperLight, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(sign, radius * 1.55, radius * 1.4);
    drawYinYang(p, sign, radius, palette::ink, palette::paperLight, -20);
    // The ring has radius 18.6 (1.2 × 15.5). The arc starts at 110° and sweeps 330° clockwise,
    // which leaves a 30° gap in the circle.
    const QRectF ring(sign.x() - radius * 1.2, sign.y() - radius * 1.2, radius * 2.4, radius * 2.4);
    QPainterPath enso;
    enso.arcMoveTo(ring, 110);
    enso.arcTo(ring, 110, -330);
    brushStroke(p, enso, 2.6, profile::taper(), BrushStyle{palette::ink, 0.35, 8, 0.12, true, 101});
    // The word at the left, and the arrow from it to the sign.
    const QFont ok = decorFont(22, Face::Bold);
    const double wordLeft = kOkSign.left() + 4;
    const double wordRight = wordLeft + textWidth(ok, QStringLiteral("Ok"));
    drawHaloText(p, QPointF(wordLeft, middle + 7), QStringLiteral("Ok"), ok, palette::inkWarm,
                 withAlpha(palette::paperLight, 0.8), 3);
    // The arrow runs from 3 px right of the word to 3 px short of the ring's left edge, about x
    // 615. Its middle points rise 2 to 3 px above the line, which bows it upward.
    const double from = wordRight + 3, to = sign.x() - radius * 1.2 - 3;
    brushArrow(p,
               smoothPath({{from, middle + 2},
                           {from + (to - from) * 0.4, middle - 3},
                           {from + (to - from) * 0.8, middle - 2},
                           {to, middle}}),
               2.6, palette::seal, 102);
}

// The order is back to front: paper, a sky wash over the top 200 rows, the sun, the birds, the
// lake and shore, the willows and lotus leaves, and a pine branch entering from beyond the
// top-left edge. The coins, panel, glyph column and seal come next. The Ok sign is last, so
// nothing covers it.
static void drawMain(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.03, 1.0, 0.07, 11});
    paintSkyWash(p, c, palette::mistBlue, 0, 200, 0.22);
    paintSun(p, QPointF(548, 70), 20, QColor(0xD8, 0x6A, 0x4A), 0.38);
    drawBirds(p, QPointF(600, 40), 3, 4.5, 12, withAlpha(palette::ink, 0.7));
    drawBirds(p, QPointF(112, 118), 2, 3.5, 13, withAlpha(palette::ink, 0.55));
    mainLake(p, c);
    mainWillows(p);
    drawPineBranch(p, QPointF(-8, 16), QPointF(124, 70), 40, 14);
    mainCoins(p, c);
    mainPanel(p, c);
    drawGlyphColumn(p, QPointF(683, 22), 15, 6, 111,
                    GlyphInk{withAlpha(palette::ink, 0.85), 0.085, 0.1});
    drawSeal(p, QRectF(675, 128, 16, 16), 112, true, 1);
    mainOk(p);
}

// The picture is 700 × 461 and opaque; drawMain paints its paper over the whole canvas.
void mainWindowArt(Output& out) {
    out.picture(QStringLiteral("main_background"), QSize(700, 461), Backdrop::Opaque, drawMain);
}

} // namespace art
