// Small controls of the casting window: a click area over a painted part of
// the background, and the thin divider bar between the coins and the lines.
#pragma once

#include "platform/clicktracker.h"

#include <QFrame>
#include <QLabel>

// A picture control that reports a click: a left-button press and release
// both inside it.
class ClickArea : public QLabel {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker m_click;
};

// A raised vertical bar in the button-face colour with the splitter cursor.
// Nothing is attached to it, so dragging it moves nothing.
class DividerBar : public QFrame {
    Q_OBJECT
public:
    explicit DividerBar(QWidget* parent = nullptr);
};
