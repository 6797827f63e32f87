// The scrolling panel: its text area, the lines it draws and where, the
// one-pixel steps with their restart, the timer behind them, the click, the
// repaint that stays inside the panel, and the text screen readers get.
#include "platform/secretpanel.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <qpa/qplatformbackingstore.h>

namespace {

const QColor Paper(Qt::white);
const QColor Ink(Qt::black);

// A panel that counts its paints and keeps the region of the last one.
class CountingPanel : public TSecretPanel {
public:
    using TSecretPanel::TSecretPanel;
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted = event->region();
        TSecretPanel::paintEvent(event);
    }
};

// A parent that counts its paints.
class CountingParent : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

void prepare(TSecretPanel& panel, int width = 200, int height = 120) {
    panel.resize(width, height);
    QFont font = panel.font();
    font.setPixelSize(20);
    font.setBold(true);
    panel.setFont(font);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, Paper);
    pal.setColor(QPalette::WindowText, Ink);
    panel.setPalette(pal);
}

void steps(TSecretPanel& panel, int count) {
    for (int i = 0; i < count; ++i)
        panel.step();
}

// The rows and columns that hold anything but the background.
QRect inkBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y) != Paper)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage picture(TSecretPanel& panel) {
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSecretPanel : public QObject {
    Q_OBJECT
private slots:
    void textAreaAndPitch() {
        TSecretPanel panel;
        prepare(panel, 395, 309);
        QCOMPARE(panel.textArea(), QRect(3, 3, 389, 303));
        QCOMPARE(panel.linePitch(), QFontMetrics(panel.font()).lineSpacing());
        QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
        QVERIFY(panel.isActive());
        QVERIFY(panel.isCycled());
    }

    void leadingBlankLinesAreSkipped_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("none") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("empty and blanks")
            << QStringList{"", "   ", "\t", "a", "", "b"} << QStringList{"a", "", "b"};
        QTest::newRow("only blanks") << QStringList{"", "  "} << QStringList{};
        QTest::newRow("no lines") << QStringList{} << QStringList{};
    }
    void leadingBlankLinesAreSkipped() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, drawn);
        TSecretPanel panel;
        prepare(panel);
        panel.setLines(lines);
        QCOMPARE(panel.lines(), lines);
        QCOMPARE(panel.drawnLines(), drawn);
        QCOMPARE(panel.travel(), panel.textArea().height() + drawn.size() * panel.linePitch());
    }

    void cyclesAfterTheLastLineHasLeft() {
        TSecretPanel panel;
        prepare(panel);
        panel.setLines({"", "one", "two", "three"});
        const int travel = panel.textArea().height() + 3 * panel.linePitch();
        QCOMPARE(panel.travel(), travel);
        steps(panel, travel - 1);
        QCOMPARE(panel.offset(), travel - 1);
        panel.step();
        QCOMPARE(panel.offset(), 0);
        panel.step();
        QCOMPARE(panel.offset(), 1);
        // A smaller panel shortens the way: a block beyond it starts again.
        steps(panel, travel - 2);
        panel.resize(panel.width(), panel.height() / 2);
        panel.step();
        QCOMPARE(panel.offset(), 0);
    }

    void withoutCyclingTheMotionEnds() {
        TSecretPanel panel;
        prepare(panel);
        panel.setCycled(false);
        panel.setLines({"one"});
        steps(panel, panel.travel() + 5);
        QCOMPARE(panel.offset(), panel.travel());
    }

    void settingLinesRestartsFromBelow() {
        TSecretPanel panel;
        prepare(panel);
        panel.setLines({"one"});
        steps(panel, 17);
        panel.setLines({"two", "three"});
        QCOMPARE(panel.offset(), 0);
        QCOMPARE(panel.lines(), (QStringList{"two", "three"}));
        steps(panel, 3);
        panel.clearLines();
        QCOMPARE(panel.offset(), 0);
        QVERIFY(panel.lines().isEmpty());
    }

    void startsJustBelowTheBottomEdge() {
        TSecretPanel panel;
        prepare(panel);
        panel.setLines({"", " ", "MWM"});
        const QRect area = panel.textArea();
        QVERIFY(inkBounds(picture(panel), panel.rect()).isNull());

        // Half a pitch up: the line is cut off at the bottom of the area.
        const int pitch = panel.linePitch();
        steps(panel, pitch / 2);
        const QRect half = inkBounds(picture(panel), panel.rect());
        QVERIFY(!half.isNull());
        QCOMPARE(half.bottom(), area.bottom());

        // One pitch up: the only drawn line fills the bottom band of the area.
        steps(panel, pitch - pitch / 2);
        const QRect ink = inkBounds(picture(panel), panel.rect());
        QVERIFY(!ink.isNull());
        QVERIFY(ink.top() >= area.bottom() + 1 - pitch);
        QVERIFY(ink.bottom() <= area.bottom());
        // Centred: as much room on the left as on the right.
        const int left = ink.left() - area.left();
        const int right = area.right() - ink.right();
        QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }

    void linesFollowEachOtherAtThePitch() {
        TSecretPanel panel;
        prepare(panel);
        panel.setLines({"M", "M"});
        const QRect area = panel.textArea();
        const int pitch = panel.linePitch();
        steps(panel, area.height());
        // The first line now stands at the top of the area, the second below it.
        const QImage image = picture(panel);
        const QRect first = inkBounds(image, QRect(0, area.top(), panel.width(), pitch));
        const QRect second = inkBounds(image, QRect(0, area.top() + pitch, panel.width(), pitch));
        QVERIFY(!first.isNull());
        QCOMPARE(second.top() - first.top(), pitch);
        QCOMPARE(second.height(), first.height());
    }

    void wideLineIsCutAtBothEndsInsideTheArea() {
        TSecretPanel panel;
        prepare(panel);
        panel.setLines({QString(60, QLatin1Char('M'))});
        steps(panel, panel.textArea().height() / 2);
        const QImage image = picture(panel);
        const QRect ink = inkBounds(image, panel.rect());
        QCOMPARE(ink.left(), panel.textArea().left());
        QCOMPARE(ink.right(), panel.textArea().right());
    }

    void clickSignalsAndKeysDoNothing() {
        TSecretPanel panel;
        prepare(panel);
        QSignalSpy clicked(&panel, &TSecretPanel::clicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(50, 50));
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(500, 50));
        QCOMPARE(clicked.count(), 1);
        panel.setLines({"a"});
        QTest::keyClick(&panel, Qt::Key_Down);
        QTest::keyClick(&panel, Qt::Key_Space);
        QCOMPARE(panel.offset(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    // The timer runs while the panel can be seen; a new interval replaces the
    // wait in progress.
    void timerStepsWhileShown() {
        TSecretPanel panel;
        prepare(panel);
        auto* timer = panel.findChild<QTimer*>();
        QVERIFY(timer);
        panel.setInterval(70);
        panel.setLines({"a"});
        QVERIFY(!timer->isActive());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 70);
        panel.setInterval(3500);
        QCOMPARE(panel.interval(), 3500);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3500);
        QVERIFY(timer->remainingTime() > 70);
        panel.setInterval(5);
        QTRY_VERIFY(panel.offset() > 2);
        panel.setActive(false);
        QVERIFY(!timer->isActive());
        panel.setActive(true);
        QCOMPARE(panel.offset(), 0);
        QVERIFY(timer->isActive());
        panel.hide();
        QVERIFY(!timer->isActive());
    }

    // Screen readers get the lines drawn as one text: a line broken at a blank
    // runs on into the next, any other ends a line of the text. Asked to show
    // a part of it, the panel brings that part's line to the top.
    void screenReadersGetTheWholeText() {
        TSecretPanel panel;
        prepare(panel);
        panel.setToolTip(QStringLiteral("Кликните"));
        panel.setLines({"", "  ", "Гром гремит ", "над небом.", "", "Новый ", "абзац"});
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(text && text->textInterface());
        const QString whole = QStringLiteral("Гром гремит над небом.\n\nНовый абзац");
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), whole);
        QCOMPARE(text->text(QAccessible::Description), QStringLiteral("Кликните"));
        QAccessibleTextInterface* reading = text->textInterface();
        QCOMPARE(reading->characterCount(), int(whole.size()));
        QCOMPARE(reading->text(0, -1), whole);
        int start = 0;
        int end = 0;
        QCOMPARE(reading->textAtOffset(6, QAccessible::WordBoundary, &start, &end).trimmed(),
                 QStringLiteral("гремит"));
        reading->scrollToSubstring(int(whole.indexOf(QStringLiteral("абзац"))), int(whole.size()));
        QCOMPARE(panel.offset(), panel.textArea().height() + 4 * panel.linePitch());
        reading->scrollToSubstring(0, 4);
        QCOMPARE(panel.offset(), panel.textArea().height());
        panel.setLines({"Другой текст"});
        QCOMPARE(reading->text(0, -1), QStringLiteral("Другой текст"));
    }

    void stepRepaintsOnlyThePanel() {
        CountingParent parent;
        parent.resize(300, 200);
        auto* panel = new CountingPanel(&parent);
        prepare(*panel);
        panel->move(20, 20);
        panel->setActive(false);
        panel->setLines({"a", "b"});
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTRY_VERIFY(panel->paints > 0);
        QCoreApplication::processEvents();
        parent.paints = 0;
        panel->paints = 0;
        panel->step();
        QTRY_VERIFY(panel->paints > 0);
        QCOMPARE(parent.paints, 0);
    }

    // A step moves what is on the screen and draws only the row that comes
    // in; after many steps the screen holds what a fresh drawing gives.
    void stepsDrawOneRowAndAddUpToTheFullPicture() {
        CountingPanel panel;
        prepare(panel);
        panel.setActive(false);
        panel.setLines({"one", "", "MWM", QString(60, QLatin1Char('M'))});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(panel.paints > 0);
        const QRect area = panel.textArea();
        for (int i = 0; i < area.height() + 2 * panel.linePitch(); ++i) {
            panel.paints = 0;
            panel.step();
            QTRY_VERIFY(panel.paints > 0);
            QCOMPARE(panel.painted, QRegion(area.left(), area.bottom(), area.width(), 1));
        }
        const QImage onScreen = panel.backingStore()->handle()->toImage().copy(panel.rect());
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32), picture(panel));
    }
};

QTEST_MAIN(TestSecretPanel)
#include "tst_secretpanel.moc"
