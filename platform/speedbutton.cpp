/*
 * Draws a flat button with no background of its own and tracks whether the pointer is over it.
 * Setting a glyph makes its greyed copy once, so painting a disabled button only has to pick a
 * pixmap. sizeHint and paintEvent lay out the glyph and caption by the same rule: sizes from
 * drawnGlyphSize and captionSize, with a Spacing gap only when both are there. event() sets the
 * hover flag, hideEvent clears it, and paintEvent reads it along with the pressed, checked, focus
 * and enabled states.
 */
#include "speedbutton.h"

#include "accessibility.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Measuring and drawing use the same flags, so the caption's box fits its text; with
// TextShowMnemonic an ampersand underlines the next letter and is not drawn itself.
constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
// Room around the contents in the preferred size.
constexpr int HintMargin = 4;
// The focus frame's distance from the button's edge.
constexpr int FocusInset = 2;

// A grey copy of a picture, lighter than its darkest parts, transparency kept.
QPixmap greyed(const QPixmap& glyph) {
    if (glyph.isNull())
        return {};
    // Converting to ARGB32 makes each scan line a row of QRgb values that can be rewritten in
    // place, whatever the pixmap's own format.
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps grey 0..255 onto 0x60..0xE0: black gives 96, white gives 224, and a grey of 128
            // gives 96 + 16384/255 = 160, so the copy is never fully dark or fully white.
            const int grey = 0x60 + qGray(line[x]) * 0x80 / 0xFF;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap copy = QPixmap::fromImage(image);
    // Keeping the ratio keeps a high-density glyph at its device-independent size.
    copy.setDevicePixelRatio(glyph.devicePixelRatio());
    return copy;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    installAccessibility();
    setFocusPolicy(Qt::NoFocus);
    // WA_Hover makes Qt send HoverEnter and HoverLeave events, which event() turns into the
    // outline's state.
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
}

void TSpeedButton::setGlyph(const QPixmap& glyph) {
    m_glyph = glyph;
    // The greyed copy is made once per glyph, not at each paint; updateGeometry is called because
    // the size hint depends on the glyph.
    m_greyedGlyph = greyed(glyph);
    updateGeometry();
    update();
}

void TSpeedButton::setDisabledGlyph(const QPixmap& glyph) {
    m_disabledGlyph = glyph;
    update();
}

QPixmap TSpeedButton::shownGlyph() const {
    if (isEnabled() || m_glyph.isNull())
        return m_glyph;
    return m_disabledGlyph.isNull() ? m_greyedGlyph : m_disabledGlyph;
}

void TSpeedButton::setGlyphSize(const QSize& size) {
    m_glyphSize = size;
    updateGeometry();
    update();
}

QSize TSpeedButton::drawnGlyphSize() const {
    if (m_glyph.isNull())
        return {0, 0};
    if (!m_glyphSize.isEmpty())
        return m_glyphSize;
    // The size is device-independent: a 32x32 pixmap at ratio 2 is laid out as 16x16.
    return m_glyph.deviceIndependentSize().toSize();
}

QSize TSpeedButton::captionSize() const {
    if (text().isEmpty())
        return {0, 0};
    return fontMetrics().size(TextFlags, text());
}

QSize TSpeedButton::sizeHint() const {
    const QSize glyph = drawnGlyphSize();
    const QSize caption = captionSize();
    // Example: a 16x16 glyph and a 40x13 caption give a width of 16 + 4 + 40 + 8 = 68 and a height
    // of max(16, 13) + 8 = 24.
    const int gap = glyph.width() > 0 && caption.width() > 0 ? Spacing : 0;
    return {glyph.width() + gap + caption.width() + 2 * HintMargin,
            qMax(glyph.height(), caption.height()) + 2 * HintMargin};
}

void TSpeedButton::setHovered(bool hovered) {
    // Repaints only on a change, since Enter and HoverEnter can both arrive for one crossing.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}

bool TSpeedButton::event(QEvent* event) {
    // Taken before the base class, which swallows hover events while the
    // button is disabled: the outline must know where the pointer is when the
    // button is enabled again.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        setHovered(true);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHovered(false);
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    // Auto-repeats are ignored so a held key clicks once; the keypad bit is masked so the keypad's
    // Enter counts, while Shift or Ctrl with the key goes to the base class.
    if (pressKey && hasFocus() && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TSpeedButton::hideEvent(QHideEvent* event) {
    // Clearing the hover keeps the outline from coming back with the button while the pointer is
    // elsewhere.
    setHovered(false);
    QAbstractButton::hideEvent(event);
}

void TSpeedButton::paintOutline(QPainter& painter, bool sunken) const {
    const QRect r = rect();
    painter.setPen(sunken ? DarkEdge : LightEdge);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? LightEdge : DarkEdge);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// A dotted frame in the caption's colour, a little inside the outline.
void TSpeedButton::paintFocusFrame(QPainter& painter) const {
    QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The extra pixel off the right and bottom makes up for a stroked rectangle being one pen
    // width larger, so the dots stand FocusInset in on every side.
    painter.drawRect(rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    const bool focused = hasFocus() && isEnabled();
    // A pressed or checked button is drawn sunken even when disabled; hover and focus draw the
    // raised outline only while the button is enabled.
    if (sunken || ((m_hovered || focused) && isEnabled()))
        paintOutline(painter, sunken);
    if (focused)
        paintFocusFrame(painter);

    // The contents move by a pixel while the button is held down.
    const int shift = sunken ? 1 : 0;
    const QPixmap glyph = shownGlyph();
    const QSize glyphSize = drawnGlyphSize();
    const QSize caption = captionSize();
    const int gap = glyphSize.width() > 0 && caption.width() > 0 ? Spacing : 0;
    // Glyph, gap and caption are centred as one block: an 80-pixel-wide button with 60 pixels of
    // contents starts at 10, or at 11 while sunken.
    int left = (width() - glyphSize.width() - gap - caption.width()) / 2 + shift;
    if (!glyph.isNull()) {
        const QPoint at(left, (height() - glyphSize.height()) / 2 + shift);
        painter.drawPixmap(QRect(at, glyphSize), glyph);
        left += glyphSize.width() + gap;
    }
    if (caption.width() > 0) {
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : GreyCaption);
        const QPoint at(left, (height() - caption.height()) / 2 + shift);
        painter.drawText(QRect(at, caption), TextFlags, text());
    }
}
