// A label whose text carries a shadow: the text is drawn a second time, one
// pixel to the lower right, in the shadow colour, under the text itself. Like
// a plain label it draws no background, so a picture behind it shows through.
#pragma once

#include <QColor>
#include <QLabel>

class TShadowLabel : public QLabel {
    Q_OBJECT
public:
    // The toolkit's button highlight, the shadow colour unless another is set.
    static inline const QColor ButtonHighlight{0xFF, 0xFF, 0xFF};

    explicit TShadowLabel(const QString& text, QWidget* parent = nullptr);

    QColor shadowColour() const { return m_shadow; }
    void setShadowColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_shadow = ButtonHighlight;
};
