// A panel that moves a block of centred text lines slowly upwards through its
// text area, one pixel at a time, and starts it again from below once the
// last line has left at the top.
#pragma once

#include "platform/clicktracker.h"

#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TSecretPanel : public QWidget {
    Q_OBJECT
public:
    // Space between the panel's edge and its text area, on every side.
    static constexpr int TextInset = 3;

    explicit TSecretPanel(QWidget* parent = nullptr);

    const QStringList& lines() const { return m_lines; }
    // Takes a copy of the lines and puts the block back to its start below
    // the bottom edge.
    void setLines(const QStringList& lines);
    void clearLines() { setLines({}); }

    int interval() const { return m_interval; }
    // The new interval applies from the next step on at the latest.
    void setInterval(int milliseconds);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // With cycling the block starts again from below once it has left at the
    // top; without it the motion ends there.
    bool isCycled() const { return m_cycled; }
    void setCycled(bool cycled) { m_cycled = cycled; }

    // Moves the block up by one pixel, as the timer does every interval.
    void step();

    // Pixels the block has moved since its start.
    int offset() const { return m_offset; }
    QRect textArea() const;
    // Distance from one line to the next: the font's height and its leading.
    int linePitch() const;
    // The lines drawn: all but the leading empty or blank ones.
    QStringList drawnLines() const;
    // Steps from the start until the last line has left at the top.
    int travel() const;
    // Moves the block so that drawn line `index` stands at the top of the text
    // area; the motion goes on from there.
    void showLineAtTop(int index);

signals:
    // A click on the panel. The second press of a double click whose first
    // press came before the panel was shown (the click that opened its window,
    // say) is not the start of a click here.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restart();
    void updateTimer();
    // The drawn lines set once, one under the other, on the background and
    // as wide as the text area; a step only moves them.
    const QPixmap& block();

    QStringList m_lines;
    qsizetype m_firstDrawn = 0;
    int m_offset = 0;
    int m_interval = 1000;
    bool m_active = true;
    bool m_cycled = true;
    ClickTracker m_click;
    // A press has reached the panel since it was last shown.
    bool m_pressedHere = false;
    QTimer* m_timer = nullptr;
    QPixmap m_block;
};
