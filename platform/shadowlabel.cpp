/*
 * Paints the text twice in one rectangle: first shifted one pixel right and down in the shadow
 * colour, then in the palette's window-text colour on top.
 */
#include "shadowlabel.h"

#include <QPainter>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

} // namespace

TShadowLabel::TShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TShadowLabel::setShadowColour(const QColor& colour) {
    m_shadow = colour;
    update();
}

QSize TShadowLabel::sizeHint() const {
    // The shadow reaches one pixel further right and down than the text.
    return fontMetrics().size(TextFlags, text()) + QSize(1, 1);
}

QSize TShadowLabel::minimumSizeHint() const {
    return sizeHint();
}

void TShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Shrinks the rectangle by a pixel on the right and bottom so the shifted copy stays inside
    // the widget; a 50×20 label draws its text in 49×19.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.setPen(m_shadow);
    painter.drawText(area.translated(1, 1), TextFlags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, TextFlags, text());
}
