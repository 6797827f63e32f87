// A ring drawn around a small control while it has the keyboard focus, in the
// room just outside the control: for a check box without a caption, whose box
// fills the whole control and leaves the style no place for a focus frame. The
// ring follows the control's place and is hidden from screen readers, which
// learn of the focus from the control itself.
#pragma once

#include <QColor>
#include <QWidget>

class TFocusRing : public QWidget {
    Q_OBJECT
public:
    // Pixels between the control's edge and the ring's outer edge.
    static constexpr int Margin = 2;

    // A ring in `colour` around `control`, a child of the same parent.
    TFocusRing(QWidget* control, const QColor& colour);

    QColor colour() const { return m_colour; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* m_control;
    QColor m_colour;
};
