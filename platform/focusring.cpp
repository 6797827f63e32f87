/*
 * Keeps a sibling widget laid just around a control and draws a one-pixel rectangle in it. The
 * constructor installs the ring as an event filter on the control; each focus, geometry,
 * visibility or enabled change of the control reruns follow(), which places, stacks and shows or
 * hides the ring.
 */
#include "focusring.h"

#include "accessibility.h"

#include <QEvent>
#include <QPainter>

TFocusRing::TFocusRing(QWidget* control, const QColor& colour)
    : QWidget(control->parentWidget()), m_control(control), m_colour(colour) {
    setObjectName(control->objectName() + QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hideFromScreenReaders(this);
    control->installEventFilter(this);
    follow();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            follow();
            break;
        default:
            break;
        }
    }
    // The base returns false, so the control still receives every event it would have without the
    // ring.
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::follow() {
    setGeometry(m_control->geometry().adjusted(-Margin, -Margin, Margin, Margin));
    // Under the control, so that only the room around it shows the ring.
    stackUnder(m_control);
    setVisible(m_control->isVisibleTo(parentWidget()) && m_control->isEnabled() &&
               m_control->hasFocus());
}

void TFocusRing::paintEvent(QPaintEvent*) {
    // One pixel of ring, one of the ground between it and the control.
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setBrush(Qt::NoBrush);
    // Example: a 20x20 control gives a 24x24 ring; the pen covers its outermost pixels, leaving
    // one pixel of ground before the control.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
