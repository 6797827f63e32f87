// The animated picture: the frame it shows, the timer behind the animation,
// standing still on the current frame and going on from it.
#include "platform/gifanimator.h"

#include <QImage>
#include <QTest>

namespace {

// Five distinct colours, one per frame, so a single sampled pixel tells which frame the widget is
// showing.
const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

// Builds one solid 20 by 19 pixmap per colour, in the order of Colours, so frame index i always
// shows Colours[i].
QList<QPixmap> colourFrames() {
    QList<QPixmap> frames;
    for (const QColor& c : Colours) {
        QPixmap p(20, 19);
        p.fill(c);
        frames << p;
    }
    return frames;
}

// Samples the pixel at (10, 9), inside the 20 by 19 grab, which holds the frame's single fill
// colour.
QColor shown(TRxGIFAnimator& a) {
    return a.grab().toImage().pixelColor(10, 9);
}

} // namespace

class TestGifAnimator : public QObject {
    Q_OBJECT
private slots:
    void standsStillAndGoesOnFromItsFrame() {
        TRxGIFAnimator a;
        a.resize(20, 19);
        a.setFrames(colourFrames());
        QCOMPARE(a.frameIndex(), 0);
        QCOMPARE(shown(a), Colours[0]);
        QVERIFY(!a.isRunning());

        a.setAnimate(true);
        QVERIFY(a.isRunning());
        // Two manual steps from frame 0 reach frame 2 without waiting for the timer.
        a.step();
        a.step();
        QCOMPARE(shown(a), Colours[2]);
        a.setAnimate(false);
        QVERIFY(!a.isRunning());
        QCOMPARE(a.frameIndex(), 2);
        QCOMPARE(shown(a), Colours[2]);

        a.setAnimate(true);
        a.step();
        a.step();
        QCOMPARE(a.frameIndex(), 4);
        // Five frames, so one step past index 4 wraps to 0.
        a.step();
        QCOMPARE(a.frameIndex(), 0); // from the last frame back to the first
    }

    // With the 100 ms default delay, frame 2 comes after about 200 ms, well inside the 5000 ms
    // limit; after stopping, 250 ms spans more than two delays, so an unchanged index shows the
    // timer is off.
    void timerMovesTheFrames() {
        TRxGIFAnimator a;
        a.setFrames(colourFrames());
        QCOMPARE(a.frameDelay(), 100);
        a.setAnimate(true);
        QTRY_VERIFY_WITH_TIMEOUT(a.frameIndex() >= 2, 5000);
        a.setAnimate(false);
        const int frozen = a.frameIndex();
        QTest::qWait(250);
        QCOMPARE(a.frameIndex(), frozen);
    }

    // The rows pin the clamp: 10 rises to 50, 100 stays as it is, and 20000 falls to 10000.
    void frameDelayIsBounded_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("too short") << 10 << 50;
        QTest::newRow("ordinary") << 100 << 100;
        QTest::newRow("too long") << 20000 << 10000;
    }
    void frameDelayIsBounded() {
        QFETCH(int, asked);
        QFETCH(int, kept);
        TRxGIFAnimator a;
        a.setFrameDelay(asked);
        QCOMPARE(a.frameDelay(), kept);
    }
};

QTEST_MAIN(TestGifAnimator)
#include "tst_gifanimator.moc"
