/*
 * Shows a list of pixmaps one at a time, stretched over the whole widget, and steps through them
 * on a QTimer whose interval is the frame delay. The timer runs only while animation is on and
 * there are at least two frames. Each step or jump repaints and emits frameChanged.
 */
#include "gifanimator.h"

#include <QPainter>
#include <QTimer>

TRxGIFAnimator::TRxGIFAnimator(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    // Each paint fills the whole rect before drawing, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setInterval(m_delay);
    connect(m_timer, &QTimer::timeout, this, &TRxGIFAnimator::step);
}

void TRxGIFAnimator::setFrames(const QList<QPixmap>& frames) {
    m_frames = frames;
    m_index = 0;
    updateTimer();
    update();
}

void TRxGIFAnimator::setFrameIndex(int index) {
    if (index < 0 || index >= m_frames.size() || index == m_index)
        return;
    m_index = index;
    update();
    emit frameChanged(m_index);
}

void TRxGIFAnimator::setAnimate(bool on) {
    m_animate = on;
    updateTimer();
}

void TRxGIFAnimator::setFrameDelay(int milliseconds) {
    m_delay = qBound(ShortestDelay, milliseconds, LongestDelay);
    m_timer->setInterval(m_delay);
}

void TRxGIFAnimator::step() {
    if (m_frames.isEmpty())
        return;
    // Wraps to frame 0 after the last: with 3 frames, index 2 steps to (2+1)%3 = 0.
    m_index = (m_index + 1) % int(m_frames.size());
    update();
    emit frameChanged(m_index);
}

bool TRxGIFAnimator::isRunning() const {
    return m_timer->isActive();
}

void TRxGIFAnimator::updateTimer() {
    if (m_animate && m_frames.size() > 1) {
        // A timer already running is left alone, so new frames do not restart its current
        // interval.
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
}

void TRxGIFAnimator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (!m_frames.isEmpty())
        p.drawPixmap(rect(), m_frames.at(m_index));
}

QSize TRxGIFAnimator::sizeHint() const {
    if (m_frames.isEmpty())
        return QSize(20, 19);
    return m_frames.first().deviceIndependentSize().toSize();
}
