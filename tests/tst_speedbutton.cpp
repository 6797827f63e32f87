// The flat speed button, drawn over a coloured parent: nothing while idle, an
// outline under the pointer and while pressed, glyph and caption centred
// together, the disabled glyph and grey caption, the click; with the focus a
// dotted frame and the keys that press it; and what screen readers hear.
#include "platform/look.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The parent's fill colour; every "nothing drawn" check compares each grabbed pixel with it, so a
// button that painted any background of its own would fail them.
const QColor Ground(0x33, 0x66, 0x99);
// The button's geometry inside the 160 by 60 parent; shown() grabs exactly this rectangle, so
// image coordinates run from 0 to 119 across and 0 to 39 down.
const QRect Place(20, 10, 120, 40);

// A glyph of one solid colour lets boxOf find its exact bounds, e.g. a 10 by 10 red square gives a
// red box of size 10 by 10.
QPixmap square(const QColor& colour, int side = 10) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// A button on a parent filled with a colour of its own.
class Scene {
public:
    // A black caption colour and a fixed font let caption pixels be told apart from the ground and
    // the glyph, and keep text widths the same from run to run.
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

    // Held by value and parent of the button, so destroying the Scene also deletes the button
    // through Qt's parent ownership.
    QWidget parent;
    TSpeedButton* button;
};

// The box around the pixels that match `test`.
template <typename Test> QRect boxOf(const QImage& image, Test test) {
    // A null QRect to start with; uniting a null rectangle with a 1 by 1 one gives that one, so
    // the box stays null only when no pixel matched, which the tests read as "nothing drawn".
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// An exact match, so only pixels of the glyph itself count; no blended edge colour is taken for
// it.
bool isRed(const QColor& c) {
    return c == QColor(Qt::red);
}

// A pixel of the caption: neither the ground nor the glyph.
bool isInk(const QColor& c) {
    // Blended edge pixels of the caption count as ink too, so the ink box may be a pixel wider
    // than the letters.
    return c != Ground && !isRed(c);
}

} // namespace

class TestSpeedButton : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function; the failure message is whatever noWindowLeftOpen put into
    // which.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    // Checks the idle defaults: no keyboard focus, no filled background, and every pixel of the
    // button's area still the ground colour.
    void idleButtonDrawsNothing() {
        Scene scene;
        QCOMPARE(scene.button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!scene.button->autoFillBackground());
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
        // Disabled, the pointer over it draws nothing either.
        scene.button->setEnabled(false);
        // Disabled, the button must not bring up the outline that outline() expects under the
        // pointer.
        hover(scene.button, true);
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
    }

    // Under the pointer the top and left edges are light and the bottom and right dark; pressed,
    // the two colours swap.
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
        // Samples the middles of the top and left edges, with w = 120 and h = 40 at (60, 0) and
        // (0, 20); the loop below checks (60, 39) and (119, 20).
        for (const QPoint p : {QPoint(w / 2, 0), QPoint(0, h / 2)})
            QCOMPARE(image.pixelColor(p), topLeft);
        for (const QPoint p : {QPoint(w / 2, h - 1), QPoint(w - 1, h / 2)})
            QCOMPARE(image.pixelColor(p), bottomRight);
        // Inside the outline the parent still shows.
        QVERIFY(boxOf(image.copy(1, 1, w - 2, h - 2), [](const QColor& c) {
                    return c != Ground;
                }).isNull());
        // Releasing completes the press, so the last check sees the button idle again once the
        // pointer has gone.
        if (pressed)
            QTest::mouseRelease(scene.button, Qt::LeftButton);

        hover(scene.button, false);
        QVERIFY(!scene.button->isHovered());
        QVERIFY(boxOf(scene.shown(), [](const QColor& c) { return c != Ground; }).isNull());
    }

    // Rows: the glyph at its natural 10 by 10, the glyph forced to 20 by 20, the caption alone,
    // and both together; an invalid QSize stands for no forced size.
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
        // Called in every row, also with an invalid size, which must leave the glyph at its
        // natural size.
        scene.button->setGlyphSize(glyphSize);
        scene.button->setText(caption);
        const QImage image = scene.shown();
        const QRect glyph = boxOf(image, isRed);
        const QRect ink = boxOf(image, isInk);
        // In the caption-only row the glyph box is null, so the union is the ink box alone.
        const QRect all = glyph | ink;
        QVERIFY(!all.isNull());
        // Centred together, within the caption's side bearings.
        QVERIFY2(qAbs(all.center().x() - Place.width() / 2) <= 2, qPrintable(caption));
        QVERIFY(qAbs(all.center().y() - Place.height() / 2) <= 3);
        if (withGlyph) {
            // E.g. the fixed row expects 20 by 20 with its top at (40 - 20) / 2 = 10, the others
            // 10 by 10 with the top at 15.
            const QSize expected = glyphSize.isValid() ? glyphSize : QSize(10, 10);
            QCOMPARE(glyph.size(), expected);
            QCOMPARE(glyph.top(), (Place.height() - expected.height()) / 2);
        }
        if (withGlyph && !caption.isEmpty()) {
            const int width = scene.button->fontMetrics().horizontalAdvance(caption);
            // The glyph's 10 pixels, Spacing and the caption's advance width are centred as one
            // block: with a width of 60 and a Spacing of 6, for instance, the glyph would start at
            // (120 - 10 - 6 - 60) / 2 = 22.
            QCOMPARE(glyph.left(), (Place.width() - 10 - TSpeedButton::Spacing - width) / 2);
            // glyph.right() is the glyph's last column, hence the -1; the gap may exceed Spacing
            // by up to 3 because the first ink column lies past the caption's left side bearing.
            const int gap = ink.left() - glyph.right() - 1;
            QVERIFY2(gap >= TSpeedButton::Spacing - 1 && gap <= TSpeedButton::Spacing + 3,
                     qPrintable(QString::number(gap)));
        }
    }

    // Either a separate disabled glyph is given, or none, and the button has to derive a disabled
    // look from the normal glyph.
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
        // Notes where the red glyph lies while the button is enabled, so that the same pixel can
        // be read once it is disabled.
        const QPoint glyphCentre = boxOf(scene.shown(), isRed).center();
        scene.button->setEnabled(false);

        const QImage image = scene.shown();
        const QColor shown = image.pixelColor(glyphCentre);
        if (ownDisabledGlyph) {
            QCOMPARE(shown, QColor(Qt::blue));
        } else {
            // Without a disabled glyph of its own the pixel must have changed from red, show no
            // ground, and be grey with three equal channels.
            QVERIFY(shown != QColor(Qt::red) && shown != Ground);
            QVERIFY(shown.red() == shown.green() && shown.green() == shown.blue());
        }
        // is(colour) builds a boxOf test that matches one exact colour.
        const auto is = [](const QColor& colour) {
            return [colour](const QColor& c) {
                return c == colour;
            };
        };
        // Disabled, the caption is drawn in GreyCaption, and not one pixel of the enabled black
        // caption is left.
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
        // The count stays at 1: a disabled button ignores the click.
        QCOMPARE(clicks.count(), 1);
    }

    // Enter and Space press a focused button at once, each press one click;
    // a held key's repeats, keys with a modifier and other keys do not.
    void keysPressTheFocusedButton_data() {
        // Key and modifiers are kept as ints and turned back into a key code and
        // Qt::KeyboardModifiers when the event is built.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        // The same Space with the auto-repeat flag set must not click, so holding the key down
        // gives one click and no more.
        QTest::newRow("held Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false << 0;
    }
    void keysPressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(int, clicks);
        Scene scene;
        // The button has no focus policy by default (see idleButtonDrawsNothing), so one is set
        // before setFocus can give it the focus.
        scene.button->setFocusPolicy(Qt::TabFocus);
        scene.parent.show();
        // hasFocus, and with it the key handling, depends on the window being active, so the test
        // waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&scene.parent));
        scene.button->setFocus();
        QSignalSpy clicked(scene.button, &TSpeedButton::clicked);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), repeat);
        QApplication::sendEvent(scene.button, &press);
        QCOMPARE(clicked.count(), clicks);
        // A key is accepted exactly when it clicked, so any other key stays unaccepted and passes
        // on to the parent.
        QCOMPARE(press.isAccepted(), clicks == 1);
        // Only the focused button takes the keys.
        scene.button->clearFocus();
        // A fresh event, since delivery already changed the accepted flag of the first one.
        QKeyEvent again(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), repeat);
        QApplication::sendEvent(scene.button, &again);
        QCOMPARE(clicked.count(), clicks);
    }

    // With the focus the button shows the raised outline and, inside it, a
    // dotted frame in the caption's colour.
    void focusShowsOutlineAndDottedFrame() {
        Scene scene;
        scene.button->setText(QStringLiteral("Ok"));
        scene.button->setFocusPolicy(Qt::TabFocus);
        scene.parent.show();
        QVERIFY(QTest::qWaitForWindowActive(&scene.parent));
        // The active window gave its only control the focus.
        QVERIFY(scene.button->hasFocus());
        scene.button->clearFocus();
        // Without the focus the button shows no edges at all.
        QCOMPARE(edgesOf(scene.button), QStringLiteral("none"));
        scene.button->setFocus();
        QCOMPARE(edgesOf(scene.button), QStringLiteral("raised"));
        const QImage focused = scene.button->grab().toImage();
        int dots = 0;
        // Scans row 2 inside the frame from x = 2 to width - 3; with a width of 120 a dotted line
        // gives between 30 and 90 black pixels, while a solid line or no line fails.
        for (int x = 2; x < focused.width() - 2; ++x)
            dots += focused.pixelColor(x, 2) == QColor(Qt::black);
        QVERIFY2(dots > focused.width() / 4 && dots < focused.width() * 3 / 4,
                 qPrintable(QString::number(dots)));
        scene.button->clearFocus();
        QCOMPARE(edgesOf(scene.button), QStringLiteral("none"));
    }

    // Screen readers hear a button by its caption, or by its hint when it
    // shows a glyph alone, and can press it.
    void screenReadersNameAndPressIt_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("name");
        // The leading space of the caption does not reach the name.
        QTest::newRow("caption") << " Печать"
                                 << ""
                                 << "Печать";
        QTest::newRow("caption and hint") << "Ok"
                                          << "Закрыть"
                                          << "Ok";
        // A single ampersand marks the mnemonic and disappears from the name, while a doubled one
        // shows as one ampersand.
        QTest::newRow("mnemonic") << "&Выход && вход"
                                  << ""
                                  << "Выход & вход";
        // With an empty caption the name falls back to the tooltip.
        QTest::newRow("glyph alone") << ""
                                     << "Справка"
                                     << "Справка";
    }
    void screenReadersNameAndPressIt() {
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, name);
        Scene scene;
        scene.button->setText(caption);
        scene.button->setToolTip(hint);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(scene.button);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), name);
        // In every row the description is the tooltip, empty when no hint was set.
        QCOMPARE(button->text(QAccessible::Description), hint);
        QSignalSpy clicked(scene.button, &TSpeedButton::clicked);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE keeps polling, so a click delivered later through the event loop still
        // counts.
        QTRY_COMPARE(clicked.count(), 1);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"
