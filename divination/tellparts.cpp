/*
 * Implements the casting window's two small controls: a label that turns a press and release
 * tracked by ClickTracker into one clicked signal, and a raised divider bar with fixed colours.
 */
#include "tellparts.h"

#include <QMouseEvent>

ClickArea::ClickArea(QWidget* parent) : QLabel(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    m_click.press(event);
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click is reported only if the tracker accepts the release against the control's own
    // rectangle.
    if (m_click.release(event, rect()))
        emit clicked();
}

DividerBar::DividerBar(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    setPalette(colours);
    setAutoFillBackground(true);
    setCursor(Qt::SplitHCursor);
}
