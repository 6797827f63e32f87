// A flat speed button in the Windows toolkit's manner: it draws no background,
// so the picture behind it shows through; while the pointer is over it a thin
// raised outline appears, and a sunken one while it is pressed. Its glyph and
// caption stand centred together. It takes no focus unless asked to; while it
// has the focus it shows the raised outline with a dotted frame inside, and
// Enter or Space presses it like a click.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QSize>

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    // Pixels between the glyph and the caption.
    static constexpr int Spacing = 4;
    // The outline: highlight and shadow of the toolkit's button face.
    static inline const QColor LightEdge{0xFF, 0xFF, 0xFF};
    static inline const QColor DarkEdge{0xA0, 0xA0, 0xA0};
    // The caption of a disabled button.
    static inline const QColor GreyCaption{0x80, 0x80, 0x80};

    explicit TSpeedButton(QWidget* parent = nullptr);

    const QPixmap& glyph() const { return m_glyph; }
    void setGlyph(const QPixmap& glyph);
    // The picture shown while the button is disabled; without one a greyed
    // copy of the glyph stands in.
    const QPixmap& disabledGlyph() const { return m_disabledGlyph; }
    void setDisabledGlyph(const QPixmap& glyph);
    // The glyph drawn in the button's present state.
    QPixmap shownGlyph() const;

    // The size the glyph is drawn at; an empty size draws it at its own size.
    QSize glyphSize() const { return m_glyphSize; }
    void setGlyphSize(const QSize& size);

    // True while the pointer is over the button.
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHovered(bool hovered);
    QSize drawnGlyphSize() const;
    QSize captionSize() const;
    void paintOutline(QPainter& painter, bool sunken) const;
    void paintFocusFrame(QPainter& painter) const;

    QPixmap m_glyph;
    QPixmap m_disabledGlyph;
    QPixmap m_greyedGlyph;
    QSize m_glyphSize;
    bool m_hovered = false;
};
