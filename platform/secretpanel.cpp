#include "secretpanel.h"

#include "accessibility.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TSecretPanel::TSecretPanel(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    installAccessibility();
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
    m_block = QPixmap();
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
    if (m_offset >= end && m_cycled) {
        m_offset = 0;
        update(textArea());
        return;
    }
    m_offset = std::min(m_offset, end);
    // What the text area shows moves up with the block, and only the row
    // that comes in at the bottom is drawn anew. At a fractional scale one
    // pixel is no whole number of the screen's pixels, so all is drawn anew.
    const qreal ratio = devicePixelRatioF();
    if (ratio == qreal(int(ratio)))
        scroll(0, -1, textArea());
    else
        update(textArea());
}

void TSecretPanel::showLineAtTop(int index) {
    const int drawn = int(m_lines.size() - m_firstDrawn);
    if (drawn == 0)
        return;
    m_offset = textArea().height() + qBound(0, index, drawn - 1) * linePitch();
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

const QPixmap& TSecretPanel::block() {
    const QRect area = textArea();
    const qreal ratio = devicePixelRatioF();
    const qsizetype drawn = m_lines.size() - m_firstDrawn;
    if (!m_block.isNull() || drawn == 0 || area.isEmpty())
        return m_block;
    const int pitch = linePitch();
    m_block = QPixmap(QSize(area.width(), int(drawn) * pitch) * ratio);
    m_block.setDevicePixelRatio(ratio);
    m_block.fill(palette().color(QPalette::Window));
    QPainter painter(&m_block);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    for (qsizetype i = 0; i < drawn; ++i) {
        // A line wider than the area overflows evenly on both sides and is
        // cut off at the block's edges, which are the area's.
        const QRect box(0, int(i) * pitch, area.width(), pitch);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         m_lines.at(m_firstDrawn + i));
    }
    return m_block;
}

void TSecretPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = textArea();
    if (area.isEmpty())
        return;
    painter.setClipRegion(event->region() & area);
    const int top = area.top() + area.height() - m_offset;
    painter.drawPixmap(area.left(), top, block());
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
    // Made again when it is next drawn.
    m_block = QPixmap();
}

void TSecretPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_block = QPixmap();
}

void TSecretPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_block = QPixmap();
}
