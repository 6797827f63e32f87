// Russian lettering in the decorative face, laid out the same way at every scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace art {

enum class Face { Regular, Italic, Bold, BoldItalic };

// The decorative family: the face the program shows for the layouts' "Arkhive".
inline constexpr char kDecorFamily[] = "Old Standard TT";
// Its faces the pictures are set in.
inline constexpr Face kDecorFaces[] = {Face::Regular, Face::Italic, Face::Bold};

// Stops the generator with a message when a face of the decorative family is not
// installed: the toolkit would set the text in another font or slant it itself, and every
// picture with lettering would come out different.
void requireDecorFace(Face face);

// The decorative face at a whole logical pixel size, unhinted so that the 1x and 2x
// pictures are set identically.
QFont decorFont(double pixelSize, Face face = Face::Regular);

// Breaks text into lines no wider than `width`.
QStringList wrapText(const QString& text, const QFont& font, double width);

// Lines of text from `top`, aligned within [left, left + width]. Returns the y below the
// last line. `leading` is the distance between baselines as a share of the font size.
double drawLines(QPainter& p, const QStringList& lines, const QFont& font, const QColor& colour,
                 double left, double width, double top, Qt::Alignment align, double leading = 1.25);

// Wraps and draws a paragraph; returns the y below it.
double drawParagraph(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                     const QRectF& area, Qt::Alignment align, double leading = 1.25);

// Text with a soft halo of `halo` colour behind it, for lettering over busy ground.
void drawHaloText(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, double haloWidth);

// Width of a line of text in the given font.
double textWidth(const QFont& font, const QString& text);

} // namespace art
