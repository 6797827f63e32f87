// A label that works as a link: a hand cursor, a click (a left press and
// release inside it), and reports of the pointer moving over it and leaving
// it. Screen readers see it as a link they can press. A link made reachable
// from the keyboard takes the focus with Tab, shows a focus frame while it
// has it, and Enter or Space presses it like a click.
#pragma once

#include "clicktracker.h"

#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

    void setKeyboardReachable(bool reachable);

    // Presses the link, as a click does.
    void press() { emit clicked(); }

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ClickTracker m_click;
};
