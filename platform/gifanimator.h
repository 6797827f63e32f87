// An animated picture: a series of frames of one size, shown one after
// another while it is animated, from the last frame back to the first. When
// the animation is turned off it stands on the frame it shows, and goes on
// from that frame when it is turned on again.
#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QTimer;

class TRxGIFAnimator : public QWidget {
    Q_OBJECT
public:
    // Every frame's time is kept within these bounds.
    static constexpr int ShortestDelay = 50;
    static constexpr int LongestDelay = 10000;

    explicit TRxGIFAnimator(QWidget* parent = nullptr);

    // The pictures; frame 0 is shown.
    void setFrames(const QList<QPixmap>& frames);
    qsizetype frameCount() const { return m_frames.size(); }

    int frameIndex() const { return m_index; }
    void setFrameIndex(int index);

    bool animate() const { return m_animate; }
    void setAnimate(bool on);

    int frameDelay() const { return m_delay; }
    void setFrameDelay(int milliseconds);

    // Moves on to the next frame, as the timer does after every delay.
    void step();
    // Whether the timer is running.
    bool isRunning() const;

signals:
    // Another frame is shown.
    void frameChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    void updateTimer();

    QList<QPixmap> m_frames;
    int m_index = 0;
    int m_delay = 100;
    bool m_animate = false;
    QTimer* m_timer;
};
