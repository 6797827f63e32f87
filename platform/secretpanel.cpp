#include "secretpanel.h"

#include <QMouseEvent>
#include <QPainter>

TSecretPanel::TSecretPanel(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    // The panel paints every pixel of itself, so nothing behind it is redrawn
    // on a step.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TSecretPanel::step);
}

void TSecretPanel::setLines(const QStringList& lines) {
    m_lines = lines;
    m_firstDrawn = 0;
    while (m_firstDrawn < m_lines.size() && m_lines.at(m_firstDrawn).trimmed().isEmpty())
        ++m_firstDrawn;
    restart();
}

void TSecretPanel::setInterval(int milliseconds) {
    m_interval = qMax(1, milliseconds);
    // A running timer starts its wait anew with the new interval.
    m_timer->setInterval(m_interval);
}

void TSecretPanel::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    if (m_active)
        restart();
    updateTimer();
}

void TSecretPanel::restart() {
    m_offset = 0;
    update();
}

void TSecretPanel::updateTimer() {
    // Steps while the panel cannot be seen would change nothing anyone sees.
    if (m_active && isVisible())
        m_timer->start();
    else
        m_timer->stop();
}

void TSecretPanel::step() {
    const int end = travel();
    if (m_offset >= end && !m_cycled)
        return;
    ++m_offset;
    if (m_offset >= end)
        m_offset = m_cycled ? 0 : end;
    update();
}

QRect TSecretPanel::textArea() const {
    return rect().adjusted(TextInset, TextInset, -TextInset, -TextInset);
}

int TSecretPanel::linePitch() const {
    return qMax(1, fontMetrics().lineSpacing());
}

QStringList TSecretPanel::drawnLines() const {
    return m_lines.mid(m_firstDrawn);
}

int TSecretPanel::travel() const {
    const qsizetype drawn = m_lines.size() - m_firstDrawn;
    return textArea().height() + int(drawn) * linePitch();
}

void TSecretPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    const QRect area = textArea();
    if (area.isEmpty())
        return;
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int pitch = linePitch();
    int top = area.top() + area.height() - m_offset;
    for (qsizetype i = m_firstDrawn; i < m_lines.size(); ++i, top += pitch) {
        if (top + pitch <= area.top())
            continue;
        if (top > area.bottom())
            break;
        // A line wider than the area overflows evenly on both sides and is
        // cut off by the clip.
        const QRect box(area.left(), top, area.width(), pitch);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, m_lines.at(i));
    }
}

void TSecretPanel::mousePressEvent(QMouseEvent* event) {
    m_pressedHere = true;
    m_click.press(event);
    event->accept();
}

void TSecretPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The window system reports the second press of a double click as a double
    // click wherever it lands, even when its first press went to the window
    // that opened this one.
    if (m_pressedHere)
        m_click.press(event);
    event->accept();
}

void TSecretPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(event, rect()))
        emit clicked();
}

void TSecretPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_pressedHere = false;
    if (m_active)
        m_timer->start();
}

void TSecretPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}
