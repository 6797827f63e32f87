// Tells a click, a left press and release both inside the widget, from other
// use of the mouse, for widgets that are not buttons.
#pragma once

#include <QMouseEvent>
#include <QRect>

class ClickTracker {
public:
    void press(const QMouseEvent* event) { m_pressed = event->button() == Qt::LeftButton; }

    // True when this release completes a click inside `area`.
    bool release(const QMouseEvent* event, const QRect& area) {
        const bool click = m_pressed && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};
