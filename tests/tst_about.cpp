// The About window: layout with its shadowed labels, the two links and the
// addresses they hand to the desktop, its cue, and the ways of closing it.
#include "app/mainform.h"
#include "app/program.h"
#include "info/aboutunit.h"
#include "platform/linklabel.h"
#include "platform/shadowlabel.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QAccessible>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QScopeGuard>
#include <QTest>

namespace {

// The About window alone, with the sound switch it reads.
struct About : TestFolder {
    // A member of the derived struct is built after the TestFolder base, so fakes and state
    // already exist when the box takes them.
    TAboutBox box{fakes.services, state.Sound, nullptr};

    void show() {
        box.show();
        // QTRY_VERIFY processes events while it waits, up to its default time-out.
        QTRY_VERIFY(box.isVisible());
    }
};

// The rightmost column and the lowest row holding a pixel of this colour.
QPoint farCorner(const QImage& image, const QColor& colour) {
    // Starts at (-1, -1), so a colour that is absent reports that point. The x and y maxima are
    // kept separately and may come from different pixels.
    QPoint corner(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                corner = QPoint(qMax(corner.x(), x), qMax(corner.y(), y));
        }
    }
    return corner;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and data row; a window left visible fails that row and names
    // the window.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void frame() {
        // A whole program, because checkWindowFrame needs both AboutBox and MainBox to exist.
        TestProgram program;
        checkWindowFrame(AboutBox, "AboutBox", QStringLiteral(" О программе..."), QSize(298, 223),
                         QPoint(380, 212), 2);
        // A failed check inside checkWindowFrame returns only from that function, so this test has
        // to stop here itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(AboutBox->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
        // The background is drawn from the left edge at its own size; its
        // right-hand strip lies outside the window.
        const QLabel* image = child<QLabel>(AboutBox, "Image2");
        QCOMPARE(image->geometry(), QRect(0, 0, 298, 223));
        QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // Resource images are checked only when they are built in. The 313-pixel picture is 15
        // pixels wider than the 298-pixel label, and that is the strip that falls outside.
        if (QFile::exists(":/art/about_background.png"))
            QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(313, 223));

        auto* bevel = child<QFrame>(AboutBox, "Bevel1");
        QCOMPARE(bevel->geometry(), QRect(75, 16, 215, 153));
        QCOMPARE(edgesOf(bevel), QStringLiteral("sunken"));

        auto* ok = child<TSpeedButton>(AboutBox, "CloseButton");
        QCOMPARE(ok->geometry(), QRect(5, 191, 289, 28));
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QCOMPARE(ok->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(ok->font().pixelSize(), 19);
        QVERIFY(ok->font().bold());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0x00, 0x80, 0x00));
        QCOMPARE(ok->focusPolicy(), Qt::TabFocus);
        if (QFile::exists(":/art/check_glyph.png"))
            QVERIFY(!ok->glyph().isNull() && !ok->disabledGlyph().isNull());
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");
        // Shadowed labels: the shadow's colour; links: none.
        QTest::addColumn<QColor>("shadow");
        // Link rows carry an invalid QColor as their shadow, which labels() uses to choose the
        // link checks.
        const QColor blue(0, 0, 255);
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        QTest::newRow("RxLabel6") << "RxLabel6" << QPoint(80, 24) << "Вирдана"
                                  << "Arkhive" << 19 << true << false << blue << white;
        QTest::newRow("RxLabel1") << "RxLabel1" << QPoint(80, 48) << "Version 4.01"
                                  << "Arkhive" << 17 << false << false << black
                                  << QColor(0xF4, 0xF7, 0xFC);
        QTest::newRow("RxLabel3") << "RxLabel3" << QPoint(80, 96) << "E-mail:"
                                  << "Arkhive" << 17 << false << false << black << white;
        QTest::newRow("RxLabel4") << "RxLabel4" << QPoint(80, 120) << "Web:"
                                  << "Arkhive" << 17 << false << false << black << white;
        QTest::newRow("Label4") << "Label4" << QPoint(128, 96) << "support@virdana.ru"
                                << "Arkhive" << 17 << false << true << blue << QColor();
        QTest::newRow("Label5") << "Label5" << QPoint(128, 120) << "http:   www.virdana.ru"
                                << "Arkhive" << 17 << false << true << blue << QColor();
        QTest::newRow("Label1") << "Label1" << QPoint(154, 120) << "//"
                                << "Arial" << 17 << false << false << blue << QColor();
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        QFETCH(QColor, shadow);
        // Each row builds its own window, so rows share no state.
        About program;
        auto* label = child<QLabel>(&program.box, qPrintable(name));
        // The slashes stand wherever the blanks of the address fall (below).
        if (name != "Label1")
            QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().underline(), underline);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QVERIFY(!label->autoFillBackground());
        // The label is at least as wide as its caption's advance in its own font, so the text is
        // not clipped.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
        if (shadow.isValid()) {
            QCOMPARE(qobject_cast<TShadowLabel*>(label)->shadowColour(), shadow);
        } else {
            QVERIFY(qobject_cast<TLinkLabel*>(label));
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            // The slashes are a piece of the web address: Tab passes them by.
            QCOMPARE(label->focusPolicy(), name == "Label1" ? Qt::NoFocus : Qt::TabFocus);
            QCOMPARE(label->toolTip(), name == "Label4"
                                           ? QStringLiteral("Написать письмо разработчику...")
                                           : QStringLiteral("Официальный сайт программы..."));
        }
    }

    // The shadow is the text again, one pixel to the lower right.
    void shadowFollowsText() {
        About program;
        auto* label = child<TShadowLabel>(&program.box, "RxLabel6");
        QFont sharp = label->font();
        // With anti-aliasing off, every text pixel is exactly blue or white, which the
        // exact-colour search in farCorner needs.
        sharp.setStyleStrategy(QFont::NoAntialias);
        label->setFont(sharp);
        // Resizes the label to fit the font it has just been given.
        label->adjustSize();
        QImage image(label->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // If the blue text reaches (40, 20), the white shadow must reach (41, 21).
        const QPoint text = farCorner(image, QColor(0, 0, 255));
        const QPoint shadow = farCorner(image, QColor(255, 255, 255));
        // Positive coordinates show that blue was found at all; (-1, -1) would mean it was not.
        QVERIFY(text.x() > 0 && text.y() > 0);
        QCOMPARE(shadow, text + QPoint(1, 1));
        // A shadow inside the image means the label's size leaves room for the extra pixel.
        QVERIFY(shadow.x() < image.width() && shadow.y() < image.height());
    }

    // Each caption of the text block keeps inside the bevel, and the fixed
    // captions end before their links begin.
    void textBlockKeepsInsideBevel() {
        About program;
        // One pixel in from each side of the bevel, which excludes the frame's own line.
        const QRect inside =
            child<QFrame>(&program.box, "Bevel1")->geometry().adjusted(1, 1, -1, -1);
        // The text's extent, measured by advance and font height from the label's origin rather
        // than by the widget's size, which may be wider.
        const auto extent = [&](const char* name) {
            const auto* label = child<QLabel>(&program.box, name);
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            return QRect(label->x(), label->y(), advance, label->fontMetrics().height());
        };
        for (const char* name :
             {"RxLabel6", "RxLabel1", "RxLabel3", "RxLabel4", "Label4", "Label5"})
            QVERIFY2(inside.contains(extent(name)), name);
        QVERIFY(extent("RxLabel3").right() < extent("Label4").left());
        QVERIFY(extent("RxLabel4").right() < extent("Label5").left());
    }

    // Drawn over Label5, the slashes stand in the gap of its three blanks,
    // clear of the colon and of the host's first letter, on its baseline.
    void slashesFillTheBlanks() {
        About program;
        const auto* address = child<QLabel>(&program.box, "Label5");
        const auto* slashes = child<QLabel>(&program.box, "Label1");
        const QFontMetrics metrics = address->fontMetrics();
        // The last inked column of the colon: the tight box of "http:" placed at the address's x.
        const int colonEnd = address->x() + metrics.tightBoundingRect("http:").right();
        // The advance through the three blanks, plus the left bearing of the host's first letter.
        const int hostStart = address->x() + metrics.horizontalAdvance("http:   ") +
                              metrics.tightBoundingRect("www.virdana.ru").left();
        const QRect ink = slashes->fontMetrics().tightBoundingRect("//");
        const int inkFrom = slashes->x() + ink.left();
        const int inkTo = slashes->x() + ink.right();
        QVERIFY2(colonEnd < inkFrom && inkTo < hostStart,
                 qPrintable(QStringLiteral("gap %1-%2, slashes %3-%4")
                                .arg(colonEnd)
                                .arg(hostStart)
                                .arg(inkFrom)
                                .arg(inkTo)));
        // Top plus ascent is the baseline. Equal baselines put both texts on one line even though
        // the two fonts differ.
        QCOMPARE(slashes->y() + slashes->fontMetrics().ascent(), address->y() + metrics.ascent());
        // Allows up to 6 pixels of drift from the designed place, (154, 120).
        QVERIFY(qAbs(slashes->x() - 154) <= 6 && qAbs(slashes->y() - 120) <= 6);
        // childAt at the slashes' centre returns the slashes, so they lie above Label5 and take
        // clicks there.
        QVERIFY(program.box.childAt(slashes->geometry().center()) == slashes);
    }

    void linksOpenTheirAddresses_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::newRow("mail") << "Label4"
                              << "mailto:support@virdana.ru";
        QTest::newRow("web") << "Label5"
                             << "http://www.virdana.ru";
        QTest::newRow("slashes") << "Label1"
                                 << "http://www.virdana.ru";
    }
    void linksOpenTheirAddresses() {
        QFETCH(QString, label);
        QFETCH(QString, address);
        About program;
        program.show();
        // The slashes open the web address as well, as the "slashes" row expects.
        QTest::mouseClick(child<QLabel>(&program.box, qPrintable(label)), Qt::LeftButton);
        // One click opens exactly one address, as recorded by the shell fake.
        QCOMPARE(program.fakes.shell.opened, QStringList{address});
        QVERIFY(program.box.isVisible());
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        // Closed so that cleanup finds no window left open.
        program.box.close();
    }

    // Screen readers find the links by their purpose and can press them.
    void linksAreNamedForScreenReaders() {
        About program;
        QAccessibleInterface* mail =
            QAccessible::queryAccessibleInterface(child<QLabel>(&program.box, "Label4"));
        QVERIFY(mail);
        QCOMPARE(mail->role(), QAccessible::Link);
        QCOMPARE(mail->text(QAccessible::Name),
                 QStringLiteral("Написать письмо разработчику: support@virdana.ru"));
        // Pressing through the accessibility interface must open the same address as a click.
        mail->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program.fakes.shell.opened, QStringList{"mailto:support@virdana.ru"});
        QAccessibleInterface* web =
            QAccessible::queryAccessibleInterface(child<QLabel>(&program.box, "Label5"));
        QCOMPARE(web->text(QAccessible::Name),
                 QStringLiteral("Официальный сайт программы: http://www.virdana.ru"));
    }

    void everyWayOfClosingFadesOut_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Ok button") << 2;
        QTest::newRow("close box") << 3;
    }
    void everyWayOfClosingFadesOut() {
        QFETCH(int, way);
        About program;
        program.show();
        if (way == 0)
            QTest::keyClick(&program.box, Qt::Key_Return);
        else if (way == 1)
            QTest::keyClick(&program.box, Qt::Key_Escape);
        else if (way == 2)
            QTest::mouseClick(child<TSpeedButton>(&program.box, "CloseButton"), Qt::LeftButton);
        else
            program.box.close();
        // Each way ends in the same single fade recorded by the animator fake, and none of them
        // opens an address.
        QVERIFY(!program.box.isVisible());
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide AboutBox 500"});
        QVERIFY(program.fakes.shell.opened.isEmpty());
    }

    void otherKeysLeaveItOpen() {
        About program;
        // ShowModal blocks, so the keys are sent from the whenModal watch inside the modal loop.
        whenModal("TAboutBox", [&](QWidget* box) {
            // QTRY_VERIFY and QVERIFY return early from the lambda, so the guard closes the box
            // when one of them fails.
            const auto failed = qScopeGuard([box] {
                if (QTest::currentTestFailed())
                    box->close();
            });
            // Key clicks are sent to the box only after it becomes the active window.
            QTRY_VERIFY(box->isActiveWindow());
            QTest::keyClick(box, Qt::Key_Space);
            QTest::keyClick(box, Qt::Key_A, Qt::NoModifier);
            QTest::keyClick(box, Qt::Key_Tab);
            // F1 leaves the box open but asks for help topic 2, which is checked after ShowModal
            // returns.
            QTest::keyClick(box, Qt::Key_F1);
            QVERIFY(box->isVisible());
            QVERIFY(program.fakes.animator.calls.isEmpty());
            QVERIFY(program.fakes.shell.opened.isEmpty());
            box->close();
        });
        program.box.ShowModal();
        QCOMPARE(program.fakes.help.topics, QList<int>{2});
    }

    void cueFollowsTheSwitch() {
        About program;
        // Shown and closed twice, to show that the cue plays on every showing and not only the
        // first.
        for (int showing = 1; showing <= 2; ++showing) {
            program.show();
            program.box.close();
        }
        QCOMPARE(program.fakes.cues.played, (QStringList{"temple.wav", "temple.wav"}));
        // With sound off, a third showing adds no cue, so the count stays at 2.
        program.state.Sound.setOn(false);
        program.show();
        program.box.close();
        QCOMPARE(program.fakes.cues.played.size(), 2);
    }

    void toolbarButtonOpensIt() {
        TestProgram program;
        auto* button = child<TSpeedButton>(MainBox, "AboutButton");
        QVERIFY(button->isEnabled());
        bool shown = false;
        // The watch is set before the click because click() blocks in the modal loop.
        whenModal("TAboutBox", [&](QWidget* box) {
            shown = true;
            box->close();
        });
        button->click();
        // `shown` proves that the button opened a modal TAboutBox.
        QVERIFY(shown);
        QCOMPARE(program.fakes.cues.played, QStringList{"temple.wav"});
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide AboutBox 500"});
    }

    void shot() {
        About program;
        program.show();
        // Saves a picture only when VIRDANA_SHOT_DIR is set; otherwise this just shows and closes
        // the box.
        saveShot(&program.box, "about");
        program.box.close();
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
