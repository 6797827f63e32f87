// Rules window: a garden lake with a pavilion behind a light panel that carries the
// rules of the Book, three coins below, and the check mark used by the dialogs.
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

const QSize kSize(400, 386);
constexpr double kWater = 250;
// The panel spans x 34..368 and y 12..352. rulesText takes its margins from it.
const QRectF kPanel(34, 12, 334, 340);
const QRectF kOkButton(105, 311, 193, 28);

// The pavilion, pine and tree use the near ridge's topAt at their own x, so they stand on its
// outline wherever the ridge rises. The small downward offsets (+3 to +6) sink their bases into
// the slope.
void rulesHills(QPainter& p, const Canvas& c) {
    Ridge far{200,
              {{30, 110, 70, 1.5}, {120, 80, 60}, {250, 120, 70, 1.7}, {370, 140, 60, 1.8}},
              8,
              0.035,
              701};
    MountainStyle fs{
        palette::farBlue, palette::farBlue.darker(125), 0.55, 3, 0.45, 0.4, 120, 200, 0.5, 0.3};
    paintMountains(p, c, far, fs);
    paintMist(p, c, MistBand{190, 14, 0.8, -1e9, 1e9, 0, 702});
    Ridge near{kWater, {{380, 70, 55, 1.2}, {12, 50, 60, 1.0}, {200, 20, 80}}, 5, 0.05, 703};
    MountainStyle ns{
        palette::hillGreen, palette::deepGreen, 0.8, 2.5, 0.6, 0.5, 200, kWater, 0.6, 0.3};
    paintMountains(p, c, near, ns);
    PavilionStyle hall;
    hall.tiers = 2;
    drawPavilion(p, QPointF(372, near.topAt(372) + 6), 24, hall);
    drawPine(p, QPointF(392, near.topAt(392) + 4), 80, -0.25, 704);
    drawLeafyTree(p, QPointF(16, near.topAt(16) + 3), 56, 705);
}

// The order is paper, sky wash, sun, then the hills painted inside paintCaptured; the image it
// returns goes to paintWater for the reflection. The mist, reeds and rock lie over the water near
// the bottom-right corner.
void rulesGarden(QPainter& p, const Canvas& c) {
    paintPaper(p, c, PaperStyle{palette::paper, 0.03, 1.0, 0.07, 711});
    paintSkyWash(p, c, palette::mistBlue, 0, 150, 0.22);
    paintSun(p, QPointF(384, 34), 11, QColor(0xD8, 0x6A, 0x4A), 0.32);
    const QImage above = paintCaptured(p, c, [&](QPainter& q) { rulesHills(q, c); });
    WaterStyle w;
    w.horizon = kWater;
    w.opacity = 0.45;
    w.reflection = 0.35;
    w.seed = 712;
    paintWater(p, c, w, &above);
    paintMist(p, c, MistBand{kWater + 2, 5, 0.5, -1e9, 1e9, 0, 713});
    drawReeds(p, QPointF(384, 380), 30, 50, 8, 714);
    drawRock(p, QPointF(372, 388), 44, 24, 715);
}

// The text column starts 22 inside the panel (x 56) and is 290 wide; the title starts at y 32. The
// underline spans 50 either side of the centre at x 201.
void rulesText(QPainter& p) {
    const double left = kPanel.left() + 22, width = kPanel.width() - 44;
    double y = kPanel.top() + 20;
    y = drawLines(p, {QStringLiteral("Правила «Книги»:")}, decorFont(20, Face::Bold),
                  palette::sealDark, left, width, y, Qt::AlignHCenter);
    brushStroke(p,
                QList<QPointF>{{kPanel.center().x() - 50, y + 6},
                               {kPanel.center().x(), y + 5},
                               {kPanel.center().x() + 50, y + 6}},
                1.8, profile::press(),
                BrushStyle{withAlpha(palette::seal, 0.85), 0.3, 7, 0.1, true, 721});
    const QFont body = decorFont(15);
    const QColor ink = palette::inkWarm;
    const QStringList paragraphs = {
        QStringLiteral("Книга приветствует тебя, мудрый, и готова ответить на вопросы, "
                       "что тебя волнуют."),
        QStringLiteral("Ее главное правило: никогда не задавай один и тот же вопрос дважды "
                       "за одно гадание, даже если ответ покажется тебе слишком мрачным. "
                       "Книга не терпит непослушания."),
        QStringLiteral("А теперь сосредоточься на своем вопросе. Программа воспроизведет "
                       "бросок священных монет, и твоя судьба окажется в руках Книги."),
    };
    y += 12;
    // Each paragraph gets a box 120 high and starts where the last one ended plus 7. Nothing here
    // keeps the last paragraph above the panel's bottom at 352.
    for (const QString& para : paragraphs)
        y = drawParagraph(p, para, body, ink, QRectF(left, y, width, 120), Qt::AlignLeft, 1.28) + 7;
}

// The panel is drawn over the garden, and the coins come last, so the coin at x 30 overlaps the
// panel's left edge at 34.
void drawRules(QPainter& p, const Canvas& c) {
    rulesGarden(p, c);
    PanelStyle s;
    s.opacity = 0.74;
    drawPanel(p, c, kPanel, s);
    rulesText(p);
    drawCoin(p, c, QPointF(30, 326), 19, CoinStyle{Metal::Brass, false, 733, 30, true, 0.6});
    drawCoin(p, c, QPointF(26, 364), 18, CoinStyle{Metal::OldBronze, false, 731, 18, true, 1.0});
    drawCoin(p, c, QPointF(70, 352), 21, CoinStyle{Metal::Bronze, false, 732, -10, true, 0.8});
}

// Two strokes with one style meet near (8, 15.8) at the bottom of the check. The short arm uses
// press and the long arm uses taper, so the long arm thins toward its tip.
void drawCheck(QPainter& p) {
    BrushStyle bs{QColor(0x3E, 0x8A, 0x3A), 0.0, 7, 0.06, true, 741};
    brushStroke(p, QList<QPointF>{{3.2, 10.6}, {6.0, 13.0}, {8.2, 15.8}}, 3.4, profile::press(),
                bs);
    brushStroke(p, QList<QPointF>{{8.0, 15.8}, {11.5, 9.5}, {17.2, 3.6}}, 3.4, profile::taper(),
                bs);
}

} // namespace

void rulesArt(Output& out) {
    out.picture(QStringLiteral("rules_background"), kSize, Backdrop::Opaque, drawRules);
    out.picture(QStringLiteral("check_glyph"), QSize(20, 20), Backdrop::Transparent,
                [](QPainter& p, const Canvas&) { drawCheck(p); });
    // Uses the same drawCheck with greyed passed as an extra argument, so the enabled and disabled
    // glyphs always share their shape.
    out.picture(
        QStringLiteral("check_glyph_disabled"), QSize(20, 20), Backdrop::Transparent,
        [](QPainter& p, const Canvas&) { drawCheck(p); }, greyed);
}

} // namespace art
