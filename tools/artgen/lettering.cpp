/*
 * Sets Russian text in the decorative family, and every font request first checks that the wanted
 * face is installed, ending the process if it is not. wrapText breaks text into lines, drawLines
 * places them baseline by baseline, and drawParagraph chains the two. drawHaloText strokes the
 * outline in a halo colour before filling the text.
 */
#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace art {

namespace {

bool isBold(Face face) {
    return face == Face::Bold || face == Face::BoldItalic;
}

bool isItalic(Face face) {
    return face == Face::Italic || face == Face::BoldItalic;
}

const char* faceName(Face face) {
    switch (face) {
    case Face::Regular:
        return "Regular";
    case Face::Italic:
        return "Italic";
    case Face::Bold:
        return "Bold";
    case Face::BoldItalic:
        return "Bold Italic";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

} // namespace

void requireDecorFace(Face face) {
    const QString family = QString::fromLatin1(kDecorFamily);
    // The face counts as present when some style of the family has exactly the wanted bold and
    // italic flags.
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) == isItalic(face) &&
            QFontDatabase::bold(family, style) == isBold(face))
            return;
    }
    std::fprintf(stderr,
                 "artgen: the font \"%s\" %s is not installed (Debian package "
                 "fonts-oldstandard); without it every picture with lettering would differ\n",
                 kDecorFamily, faceName(face));
    // Exits with status 1 from wherever it is called, including from each decorFont call.
    std::exit(1);
}

QFont decorFont(double pixelSize, Face face) {
    requireDecorFace(face);
    QFont f(QString::fromLatin1(kDecorFamily));
    // The size is rounded to a whole pixel and is at least 1, so 13.5 becomes 14 and 0.3 becomes
    // 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setBold(isBold(face));
    f.setItalic(isItalic(face));
    f.setKerning(true);
    return f;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

QStringList wrapText(const QString& text, const QFont& font, double width) {
    // Short words (prepositions, conjunctions) stay with the word that follows them, so a
    // line never ends on a lonely "с" or "и".
    QStringList words;
    QString pending;
    // Words of one or two letters wait in pending and are joined to the next longer word; short
    // words at the very end form an item of their own. Example: "шёл с другом" gives the items
    // "шёл" and "с другом".
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        pending = pending.isEmpty() ? word : pending + QLatin1Char(' ') + word;
        if (word.size() > 2)
            words << std::exchange(pending, QString());
    }
    if (!pending.isEmpty())
        words << pending;
    QStringList lines;
    QString current;
    for (const QString& word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        // Greedy fill: an item starts a new line only when the current line is not empty, so an
        // item wider than width still gets a line to itself.
        if (!current.isEmpty() && textWidth(font, candidate) > width) {
            lines << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

double drawLines(QPainter& p, const QStringList& lines, const QFont& font, const QColor& colour,
                 double left, double width, double top, Qt::Alignment align, double leading) {
    const QFontMetricsF fm(font);
    // Baselines are pixelSize × leading apart, so a 20 px font at 1.25 gives 25.
    const double step = font.pixelSize() * leading;
    double baseline = top + fm.ascent();
    p.save();
    p.setFont(font);
    p.setPen(colour);
    for (const QString& line : lines) {
        const double w = fm.horizontalAdvance(line);
        // Overwide lines are only reported; they are still drawn.
        if (w > width + 0.5)
            std::fprintf(stderr, "artgen: line too wide (%.1f > %.1f): %s\n", w, width,
                         qPrintable(line));
        double x = left;
        if (align & Qt::AlignHCenter)
            x = left + (width - w) / 2;
        else if (align & Qt::AlignRight)
            x = left + width - w;
        p.drawText(QPointF(x, baseline), line);
        baseline += step;
    }
    p.restore();
    // Returns the last baseline plus the descent. With no lines this is top + ascent + descent −
    // step.
    return baseline - step + fm.descent();
}

double drawParagraph(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                     const QRectF& area, Qt::Alignment align, double leading) {
    const QStringList lines = wrapText(text, font, area.width());
    return drawLines(p, lines, font, colour, area.left(), area.width(), area.top(), align, leading);
}

void drawHaloText(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, double haloWidth) {
    QPainterPath path;
    path.addText(baseline, font, text);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The outline is stroked first with round joins, so the halo reaches haloWidth/2 past the
    // glyph edges. The plain text is then drawn on top of it.
    p.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(baseline, text);
    p.restore();
}

} // namespace art
