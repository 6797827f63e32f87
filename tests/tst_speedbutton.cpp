// The flat speed button, drawn over a coloured parent: nothing while idle, an
// outline under the pointer and while pressed, glyph and caption centred
// together, the disabled glyph and grey caption, and the click.
#include "platform/look.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor Ground(0x33, 0x66, 0x99);
const QRect Place(20, 10, 120, 40);

QPixmap square(const QColor& colour, int side = 10) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// A button on a parent filled with a colour of its own.
class Scene {
public:
    Scene() {
        parent.resize(160, 60);
        parent.setAutoFillBackground(true);
        setColour(&parent, QPalette::Window, Ground);
        button = new TSpeedButton(&parent);
        button->setGeometry(Place);
        setColour(button, QPalette::ButtonText, Qt::black);
        button->setFont(makeFont({"DejaVu Sans", 20, true}));
    }

    // What the parent shows where the button lies.
    QImage shown() { return parent.grab(Place).toImage(); }

    QWidget parent;
    TSpeedButton* button;
};

// The box around the pixels that match `test`.
template <typename Test> QRect boxOf(const QImage& image, Test test) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool isRed(const QColor& c) {
    return c == QColor(Qt::red);
}

// A pixel of the caption: neither the ground nor the glyph.
bool isInk(const QColor& c) {
    return c != Ground && !isRed(c);
}

} // namespace

class TestSpeedButton : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void idleButtonDrawsNothing() {
        Scene scene;
        QCOMPARE(scene.button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!scene.button->autoFillBackground());
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
        // Disabled, the pointer over it draws nothing either.
        scene.button->setEnabled(false);
        hover(scene.button, true);
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
    }

    void outline_data() {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::newRow("pointer over it")
            << false << TSpeedButton::LightEdge << TSpeedButton::DarkEdge;
        QTest::newRow("pressed") << true << TSpeedButton::DarkEdge << TSpeedButton::LightEdge;
    }
    void outline() {
        QFETCH(bool, pressed);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        Scene scene;
        hover(scene.button, true);
        QVERIFY(scene.button->isHovered());
        if (pressed)
            QTest::mousePress(scene.button, Qt::LeftButton);
        const QImage image = scene.shown();
        const int w = image.width();
        const int h = image.height();
        for (const QPoint p : {QPoint(w / 2, 0), QPoint(0, h / 2)})
            QCOMPARE(image.pixelColor(p), topLeft);
        for (const QPoint p : {QPoint(w / 2, h - 1), QPoint(w - 1, h / 2)})
            QCOMPARE(image.pixelColor(p), bottomRight);
        // Inside the outline the parent still shows.
        QVERIFY(boxOf(image.copy(1, 1, w - 2, h - 2), [](const QColor& c) {
                    return c != Ground;
                }).isNull());
        if (pressed)
            QTest::mouseRelease(scene.button, Qt::LeftButton);

        hover(scene.button, false);
        QVERIFY(!scene.button->isHovered());
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
    }

    void contentsCentred_data() {
        QTest::addColumn<bool>("withGlyph");
        QTest::addColumn<QSize>("glyphSize");
        QTest::addColumn<QString>("caption");
        QTest::newRow("glyph") << true << QSize() << QString();
        QTest::newRow("glyph at a fixed size") << true << QSize(20, 20) << QString();
        QTest::newRow("caption") << false << QSize() << QStringLiteral("HIH");
        QTest::newRow("glyph and caption") << true << QSize() << QStringLiteral("HIH");
    }
    void contentsCentred() {
        QFETCH(bool, withGlyph);
        QFETCH(QSize, glyphSize);
        QFETCH(QString, caption);
        Scene scene;
        if (withGlyph)
            scene.button->setGlyph(square(Qt::red));
        scene.button->setGlyphSize(glyphSize);
        scene.button->setText(caption);
        const QImage image = scene.shown();
        const QRect glyph = boxOf(image, isRed);
        const QRect ink = boxOf(image, isInk);
        const QRect all = glyph | ink;
        QVERIFY(!all.isNull());
        // Centred together, within the caption's side bearings.
        QVERIFY2(qAbs(all.center().x() - Place.width() / 2) <= 2, qPrintable(caption));
        QVERIFY(qAbs(all.center().y() - Place.height() / 2) <= 3);
        if (withGlyph) {
            const QSize expected = glyphSize.isValid() ? glyphSize : QSize(10, 10);
            QCOMPARE(glyph.size(), expected);
            QCOMPARE(glyph.top(), (Place.height() - expected.height()) / 2);
        }
        if (withGlyph && !caption.isEmpty()) {
            const int width = scene.button->fontMetrics().horizontalAdvance(caption);
            QCOMPARE(glyph.left(), (Place.width() - 10 - TSpeedButton::Spacing - width) / 2);
            const int gap = ink.left() - glyph.right() - 1;
            QVERIFY2(gap >= TSpeedButton::Spacing - 1 && gap <= TSpeedButton::Spacing + 3,
                     qPrintable(QString::number(gap)));
        }
    }

    void disabledGlyphAndCaption_data() {
        QTest::addColumn<bool>("ownDisabledGlyph");
        QTest::newRow("disabled glyph") << true;
        QTest::newRow("greyed copy") << false;
    }
    void disabledGlyphAndCaption() {
        QFETCH(bool, ownDisabledGlyph);
        Scene scene;
        scene.button->setGlyph(square(Qt::red));
        if (ownDisabledGlyph)
            scene.button->setDisabledGlyph(square(Qt::blue));
        scene.button->setText(QStringLiteral("HIH"));
        const QPoint glyphCentre = boxOf(scene.shown(), isRed).center();
        scene.button->setEnabled(false);

        const QImage image = scene.shown();
        const QColor shown = image.pixelColor(glyphCentre);
        if (ownDisabledGlyph) {
            QCOMPARE(shown, QColor(Qt::blue));
        } else {
            QVERIFY(shown != QColor(Qt::red) && shown != Ground);
            QVERIFY(shown.red() == shown.green() && shown.green() == shown.blue());
        }
        const auto is = [](const QColor& colour) {
            return [colour](const QColor& c) {
                return c == colour;
            };
        };
        QVERIFY(!boxOf(image, is(TSpeedButton::GreyCaption)).isNull());
        QVERIFY(boxOf(image, is(Qt::black)).isNull());
    }

    void clickEmitsClicked() {
        Scene scene;
        QSignalSpy clicks(scene.button, &TSpeedButton::clicked);
        QTest::mouseClick(scene.button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        scene.button->setEnabled(false);
        QTest::mouseClick(scene.button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"
