// Toolbar of the main window: eight small pictures on a transparent ground, drawn with a
// fine ink outline over soft colour, like the rest of the program's art.
#include "artgen.h"

#include "brush.h"
#include "flora.h"
#include "glyphs.h"
#include "palette.h"

#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

// Ink for every icon outline drawn through shape(); kPen is the default outline width in the units
// of the 40 × 40 picture.
const QColor kLine(0x2E, 0x2A, 0x26);
constexpr double kPen = 1.0;

// Fills a shape and outlines it with the icon ink, after a faint shadow.
void shape(QPainter& p, const QPainterPath& path, const QBrush& fill, double pen = kPen,
           bool shadow = true) {
    // save/restore leaves the caller's pen and brush as they were, so drawing after shape() must
    // set its own. The shadow is the same path moved by (0.9, 1.2) in black at alpha 38 of 255,
    // painted first so only a lower-right fringe shows.
    p.save();
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 38));
        p.drawPath(path.translated(0.9, 1.2));
    }
    p.setBrush(fill);
    // A pen width of zero or less fills without any outline, as the tea surface does.
    p.setPen(pen > 0 ? QPen(kLine, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                     : QPen(Qt::NoPen));
    p.drawPath(path);
    p.restore();
}

// Closing the subpath makes shape()'s outline return to the first corner.
QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

QLinearGradient vertical(double y0, double y1, const QColor& a, const QColor& b) {
    // The gradient runs straight down from y0 to y1 in the painter's current coordinates, so
    // inside a rotated frame it turns with the shape.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// A tiny column of writing: short brush marks standing for signs.
void writing(QPainter& p, QPointF top, int signs, double size, std::uint32_t seed,
             const QColor& ink = palette::ink) {
    // Each sign sits 1.2 × size below the one before, centred on top.x(); with size 3.6 and three
    // signs the column spans 3.6 + 2 × 4.32 = 12.24. Each sign uses seed + i, so columns whose
    // seeds differ by at least the sign count never repeat a sign.
    for (int i = 0; i < signs; ++i)
        drawGlyph(p, makeSimpleGlyph(seed + i),
                  QRectF(top.x() - size / 2, top.y() + i * size * 1.2, size, size),
                  GlyphInk{ink, 0.16, 0}, seed + i);
}

// Painted back to front: the cover, its gold pattern, the two pages over it, the writing on the
// pages and last the marker.
void drawBook(QPainter& p) {
    const QColor cover(0x24, 0x30, 0x4A);
    QPainterPath back;
    back.moveTo(2, 13);
    back.quadTo(11, 10, 20, 14);
    back.quadTo(29, 10, 38, 13);
    back.lineTo(38, 33);
    back.quadTo(29, 31, 20, 35.5);
    back.quadTo(11, 31, 2, 33);
    back.closeSubpath();
    shape(p, back, vertical(10, 36, cover.lighter(130), cover));
    // Gold pattern on the boards: a row of lozenges along the lower edge and corner marks.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::gold);
    // Lozenges step by 3.2 from x = 4.5; only x = 20.5 lies within 2.5 of the spine at x = 20 and
    // is skipped, while 17.3 and 23.7 stay.
    for (double x = 4.5; x < 36; x += 3.2) {
        if (std::abs(x - 20) < 2.5)
            continue;
        // y follows the cover's lower edge, which dips toward the spine: at x = 4.5 it is 33.2 +
        // 2.5/18 × 1.6 ≈ 33.42, near x = 20 it approaches 34.8.
        const double y = 33.2 + (x < 20 ? (x - 2) / 18 * 1.6 : (38 - x) / 18 * 1.6);
        p.drawPolygon(QPolygonF{QPointF(x, y - 0.9), QPointF(x + 0.8, y), QPointF(x, y + 0.9),
                                QPointF(x - 0.8, y)});
    }
    // The points serve only as a flag: x 0 gives s = 1, the left page reaching x = 3.5, and x 1
    // gives s = −1, the right page reaching x = 36.5.
    for (QPointF pages : {QPointF(0, 0), QPointF(1, 0)}) {
        const double s = pages.x() > 0 ? -1 : 1, cx = 20;
        QPainterPath page;
        page.moveTo(cx, 13);
        page.quadTo(cx - s * 8, 7.5, cx - s * 16.5, 10.5);
        page.lineTo(cx - s * 16.5, 30.5);
        page.quadTo(cx - s * 8, 28, cx, 33);
        page.closeSubpath();
        shape(p, page, vertical(8, 33, palette::paperLight, palette::paperShade), 0.8, false);
    }
    // Seeds 11, 14, 17 and 20 with three signs each give the twelve signs twelve different seeds.
    writing(p, QPointF(9, 13.5), 3, 3.6, 11);
    writing(p, QPointF(14, 14.5), 3, 3.6, 14);
    writing(p, QPointF(26, 14.5), 3, 3.6, 17);
    writing(p, QPointF(31, 13.5), 3, 3.6, 20);
    // A red silk marker falling from the spine.
    p.setPen(QPen(palette::seal, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 33), QPointF(22.5, 38.5));
}

void drawLog(QPainter& p) {
    p.save();
    // rotate() accumulates: the back sheet is turned −12° about (20, 20), the front sheet another
    // +8°, −4° in all, and the writing and cord are drawn in the front sheet's frame.
    p.translate(20, 20);
    p.rotate(-12);
    shape(p, poly({{-13, -16}, {11, -16}, {11, 15}, {-13, 15}}), QColor(0xE6, 0xDA, 0xBE), 0.8);
    p.rotate(8);
    shape(p, poly({{-12, -17}, {12, -17}, {12, 16}, {-12, 16}}),
          vertical(-17, 16, palette::paperLight, palette::paper), 0.9);
    // Columns run from right to left at x = 7, 1 and −5; seeds four apart keep the 4 + 4 + 3 signs
    // from repeating.
    writing(p, QPointF(7, -14), 4, 4.2, 31);
    writing(p, QPointF(1, -14), 4, 4.2, 35);
    writing(p, QPointF(-5, -14), 3, 4.2, 39);
    // The red cord around the bundle, tied in a bow.
    p.setPen(QPen(palette::sealDark, 1.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-12.5, 4), QPointF(12.5, 4));
    p.setPen(QPen(palette::seal, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-12.5, 3.8), QPointF(12.5, 3.8));
    // Without a brush the bow loops stay hollow; the knot below fills with sealDark while keeping
    // the seal pen.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-2.8, 1.8), 2.6, 1.8);
    p.drawEllipse(QPointF(2.8, 1.8), 2.6, 1.8);
    p.drawLine(QPointF(0, 4), QPointF(-3, 11));
    p.drawLine(QPointF(0, 4), QPointF(3.5, 10.5));
    p.setBrush(palette::sealDark);
    p.drawEllipse(QPointF(0, 3.8), 1.3, 1.3);
    // Undoes the translation and both rotations.
    p.restore();
}

void drawBamboo(QPainter& p) {
    // The thinner dark-green outline is shared by all three canes and every leaf.
    BambooStyle st;
    st.outlineWidth = 0.7;
    st.outline = QColor(0x2C, 0x4A, 0x2A);
    // The canes stand on the same ground line y = 39 and shrink in height and thickness from left
    // to right.
    drawBambooCane(p, QPointF(12, 39), QPointF(17, 2), 4.6, 4, st);
    drawBambooCane(p, QPointF(22, 39), QPointF(28, 8), 4.0, 3, st);
    drawBambooCane(p, QPointF(30, 39), QPointF(33, 19), 3.0, 2, st);
    // The sprig, leaves fanning from a thin twig.
    p.setPen(QPen(QColor(0x3B, 0x6A, 0x36), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16.5, 11), QPointF(7, 6));
    drawBambooLeaf(p, QPointF(7.5, 6.5), 3.5, 9, st, 41);
    drawBambooLeaf(p, QPointF(9, 7.5), 2.3, 10, st, 42);
    drawBambooLeaf(p, QPointF(11.5, 8.5), 2.0, 9, st, 43);
    drawBambooLeaf(p, QPointF(27, 14), 0.15, 10, st, 44);
    drawBambooLeaf(p, QPointF(27, 15), 0.8, 9, st, 45);
}

// Draws one card in its own frame, turned by `angle` about `at`: a 16 × 24 rounded card, a
// seal-coloured border inset by 2 and two signs in its upper and lower halves.
void card(QPainter& p, double angle, QPointF at, std::uint32_t seed, bool red) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath c;
    c.addRoundedRect(QRectF(-8, -12, 16, 24), 1.5, 1.5);
    shape(p, c, vertical(-12, 12, palette::paperLight, QColor(0xE8, 0xDD, 0xC2)), 0.9);
    p.setPen(QPen(withAlpha(palette::seal, 0.8), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-6, -10, 12, 20));
    drawGlyph(p, makeSimpleGlyph(seed), QRectF(-4.5, -8, 9, 9), GlyphInk{palette::ink, 0.15, 0},
              seed);
    // The lower sign's shape comes from seed + 5 while its ink variation still uses `seed`; `red`
    // switches it to the seal colour.
    drawGlyph(p, makeSimpleGlyph(seed + 5), QRectF(-4.5, 0, 9, 9),
              GlyphInk{red ? palette::seal : palette::ink, 0.15, 0}, seed);
    p.restore();
}

// Later cards cover earlier ones, so the nearly upright red card, drawn last and slightly higher,
// lies on top of the two tilted ones.
void drawCards(QPainter& p) {
    card(p, -18, QPointF(13, 21), 51, false);
    card(p, 16, QPointF(27, 21), 53, false);
    card(p, -2, QPointF(20, 19), 55, true);
}

} // namespace

namespace {

// Light, base and dark stops along a→b; the direction of a→b decides the grain, diagonal for the
// lid and straight down for the signboard.
QLinearGradient woodGrain(QPointF a, QPointF b, const QColor& base) {
    QLinearGradient g(a, b);
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(125));
    return g;
}

// Painted back to front: the open lid, the dark inside, the scroll across the opening, then the
// front and side, which hide the lower part of the scroll.
void drawBox(QPainter& p) {
    // The lid stands open behind the box.
    shape(p, poly({{6, 17}, {10, 4}, {36, 4}, {33, 17}}),
          woodGrain({6, 4}, {36, 17}, palette::woodLight));
    p.setPen(QPen(withAlpha(palette::woodDark, 0.6), 0.6));
    p.drawLine(QPointF(11, 7), QPointF(34, 7));
    // Dark inside, then the scroll lying across it.
    shape(p, poly({{4, 18}, {34, 18}, {37, 22}, {7, 22}}), QColor(0x3A, 0x28, 0x1A), 0.9);
    p.save();
    // In the scroll's frame, centred at (20, 19.5) and turned −14°, coloured bands cover its last
    // 4 units at each end, dark knobs stick out beyond them and a seal-coloured tie crosses the
    // middle.
    p.translate(20, 19.5);
    p.rotate(-14);
    QPainterPath roll;
    roll.addRoundedRect(QRectF(-15, -3.2, 30, 6.4), 2.5, 2.5);
    shape(p, roll, vertical(-3.2, 3.2, palette::paperLight, palette::paperShade), 0.9, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5E, 0x7C, 0x73));
    p.drawRect(QRectF(-15, -3.2, 4, 6.4));
    p.drawRect(QRectF(11, -3.2, 4, 6.4));
    p.setBrush(palette::woodDark);
    p.drawRoundedRect(QRectF(-17.5, -2, 2.8, 4), 1, 1);
    p.drawRoundedRect(QRectF(14.7, -2, 2.8, 4), 1, 1);
    p.setPen(QPen(palette::seal, 1.3));
    p.drawLine(QPointF(0, -3.2), QPointF(0, 3.2));
    p.restore();
    // Front and side of the box.
    shape(p, poly({{4, 22}, {31, 22}, {31, 37}, {4, 37}}),
          woodGrain({4, 22}, {31, 37}, palette::wood));
    // The side panel shares its left edge with the front, and no shadow is painted under it.
    shape(p, poly({{31, 22}, {37, 19}, {37, 33}, {31, 37}}),
          woodGrain({31, 20}, {37, 36}, palette::woodDark), kPen, false);
    p.setPen(QPen(withAlpha(palette::woodDark, 0.7), 0.6));
    p.drawLine(QPointF(6, 26), QPointF(29, 26));
    p.drawLine(QPointF(6, 31), QPointF(29, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::brass);
    p.drawRoundedRect(QRectF(15.5, 22.5, 4, 4), 0.8, 0.8);
}

void drawSignboard(QPainter& p) {
    // Cords from a peg to the corners of the board.
    p.setPen(QPen(palette::woodDark, 0.9));
    p.drawLine(QPointF(20, 4), QPointF(6, 14));
    p.drawLine(QPointF(20, 4), QPointF(34, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::brassDark);
    p.drawEllipse(QPointF(20, 4), 1.8, 1.8);
    QPainterPath board;
    board.addRoundedRect(QRectF(2, 13, 36, 18), 2, 2);
    shape(p, board, woodGrain({2, 13}, {2, 31}, palette::woodDark));
    QPainterPath face;
    face.addRect(QRectF(5, 16, 30, 12));
    shape(p, face, vertical(16, 28, palette::woodLight.lighter(115), palette::woodLight), 0.7,
          false);
    // Three signs 8.8 apart fill the face, their boxes spanning x 7.5 to 33.1, with seeds 61 to
    // 63.
    for (int i = 0; i < 3; ++i)
        drawGlyph(p, makeSimpleGlyph(61 + i), QRectF(7.5 + i * 8.8, 17.2, 8, 9.5),
                  GlyphInk{palette::ink, 0.16, 0}, 61 + i);
    // Small tassels below.
    p.setPen(QPen(palette::seal, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 31), QPointF(6, 36));
    p.drawLine(QPointF(34, 31), QPointF(34, 36));
}

void drawTea(QPainter& p) {
    // Steam.
    p.setPen(QPen(withAlpha(QColor(0x8A, 0x9A, 0x98), 0.7), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath s1;
    s1.moveTo(16, 14);
    s1.cubicTo(13, 11, 19, 8, 16, 3);
    p.drawPath(s1);
    QPainterPath s2;
    s2.moveTo(23, 13);
    s2.cubicTo(20, 10, 26, 8, 23, 4);
    p.drawPath(s2);
    // Saucer, bowl and the green tea inside.
    QPainterPath saucer;
    saucer.addEllipse(QPointF(20, 34), 16, 4);
    shape(p, saucer, vertical(30, 38, QColor(0xC9, 0xD6, 0xC4), QColor(0x8E, 0xA5, 0x96)));
    QPainterPath bowl;
    bowl.moveTo(5, 18);
    bowl.cubicTo(5, 28, 11, 33, 20, 33);
    bowl.cubicTo(29, 33, 35, 28, 35, 18);
    bowl.closeSubpath();
    // The highlight stop at 0.4 falls at x = 17, left of the bowl's centre, the same x as the
    // centre of the tea's radial gradient.
    QLinearGradient g(5, 0, 35, 0);
    g.setColorAt(0, QColor(0xD5, 0xE3, 0xD6));
    g.setColorAt(0.4, QColor(0xEC, 0xF2, 0xEA));
    g.setColorAt(1, QColor(0x98, 0xB2, 0xA2));
    shape(p, bowl, g);
    QPainterPath rim;
    rim.addEllipse(QPointF(20, 18), 15, 3.6);
    shape(p, rim, QColor(0xE6, 0xEE, 0xE4), kPen, false);
    QPainterPath tea;
    tea.addEllipse(QPointF(20, 18.4), 12.8, 2.6);
    QRadialGradient tg(QPointF(17, 18), 13);
    tg.setColorAt(0, palette::teaGreen.lighter(120));
    tg.setColorAt(1, palette::teaGreen.darker(125));
    // Pen width 0 leaves the tea surface without an outline.
    shape(p, tea, tg, 0, false);
    // A painted band on the bowl.
    p.setPen(QPen(withAlpha(QColor(0x3A, 0x5E, 0x7A), 0.8), 0.8));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: the band runs from 200° to 340°, the lower
    // part of the ellipse below the rim.
    p.drawArc(QRectF(7.5, 14, 25, 12.5), 200 * 16, 140 * 16);
}

void drawScreen(QPainter& p) {
    // The opening: a glimpse of the garden beyond the slid panel.
    QPainterPath gap;
    // The view through the gap at x 20 to 28 is painted before the frame and panes beside it.
    gap.addRect(QRectF(20, 5, 8, 30));
    shape(p, gap, vertical(5, 35, QColor(0xC8, 0xD6, 0xD4), QColor(0x7E, 0x9A, 0x84)), 0, false);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::hillGreen, 0.8));
    p.drawPolygon(QPolygonF{QPointF(20, 26), QPointF(24, 20), QPointF(28, 24), QPointF(28, 35),
                            QPointF(20, 35)});
    QPainterPath frame;
    frame.addRect(QRectF(2, 3, 36, 34));
    // Under the path's default odd-even fill the inner rectangle becomes a hole, leaving only the
    // 2.5-wide border to fill.
    frame.addRect(QRectF(4.5, 5, 31, 30));
    shape(p, frame, woodGrain({2, 3}, {38, 37}, palette::woodDark));
    for (QRectF panel : {QRectF(4.5, 5, 15.5, 30), QRectF(28, 5, 7.5, 30)}) {
        QPainterPath paperPane;
        paperPane.addRect(panel);
        shape(p, paperPane, vertical(5, 35, palette::paperLight, palette::paper), 0.8, false);
        p.setPen(QPen(palette::wood, 0.8));
        // Bars start 5.2 from the pane's left edge and stop more than 1 short of the right, so
        // none doubles the frame: the left pane gets x 9.7 and 14.9, the right pane only 33.2;
        // rows fall at y 11, 17, 23 and 29.
        for (double x = panel.left() + 5.2; x < panel.right() - 1; x += 5.2)
            p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
        for (double y = panel.top() + 6; y < panel.bottom() - 1; y += 6)
            p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
    }
    // The frame of the sliding panel, pushed to the left, with its finger pull.
    p.setPen(QPen(palette::woodDark, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 5, 15.5, 30));
    p.setPen(QPen(kLine, 0.7));
    p.setBrush(palette::woodDark);
    p.drawEllipse(QPointF(17.5, 20), 0.9, 1.6);
}

} // namespace

void toolbarArt(Output& out) {
    const QSize size(40, 40);
    // Every icon is a 40 × 40 picture on a transparent backdrop; the inner lambda copies the
    // function pointer and ignores the Canvas.
    auto icon = [&](const char* name, void (*draw)(QPainter&)) {
        out.picture(QString::fromLatin1(name), size, Backdrop::Transparent,
                    [draw](QPainter& p, const Canvas&) { draw(p); });
    };
    icon("tb_book", drawBook);
    icon("tb_log", drawLog);
    icon("tb_sonn", drawBamboo);
    icon("tb_goros", drawCards);
    icon("tb_help", drawBox);
    icon("tb_about", drawSignboard);
    icon("tb_tea", drawTea);
    icon("tb_exit", drawScreen);
}

} // namespace art
