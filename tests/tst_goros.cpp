// The horoscope window: its pages and offers, the texts that fit their boxes,
// the nine order addresses, the links' colours under the pointer, their reach
// from the keyboard and for screen readers, and the page kept between
// showings.
//
// The mouse acts as the window system reports it, so that the pointer leaving
// one widget for another is seen as it is on a desktop.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/mainform.h"
#include "app/program.h"
#include "info/gorosunit.h"
#include "platform/linklabel.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// The horoscope window alone.
struct Goros : TestFolder {
    // The box is built directly on the fakes' services and has no parent, so each test gets its
    // own window without the main window.
    TGorosBox box{fakes.services, nullptr};

    // Looks the tab widget up by object name on every call rather than keeping a pointer.
    QTabWidget* pages() const { return child<QTabWidget>(&box, "PageControl1"); }
    // The qPrintable buffer lives until the end of the full expression, which covers the lookup.
    TLinkLabel* link(const QString& name) const {
        return child<TLinkLabel>(&box, qPrintable(name));
    }

    // Waits until the box reports itself visible, so later layout and geometry checks see the
    // shown window.
    void show() {
        box.show();
        QTRY_VERIFY(box.isVisible());
    }
    // Keyboard tests need the window active, because key focus and Tab order work only there; the
    // wait fails the test if activation never comes.
    void showActive() {
        show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
};

// One row per offer: page is the tab index, group and memo the object names of the frame and its
// text, top and height the frame's y and height, link and linkTop the order label and its y,
// address what the shell is asked to open, and caption the frame title as UTF-8.
struct OfferRow {
    int page;
    const char* group;
    int top;
    int height;
    const char* memo;
    const char* link;
    int linkTop;
    const char* address;
    const char* caption;
};

// The offers, top to bottom on each page.
const OfferRow Offers[] = {
    {0, "GroupBox1", 8, 169, "Memo1", "Label1", 88,
     "http://www.astrosfera.ru/partner.php?from=1047&to=individ.htm", " Индивидуальный гороскоп "},
    {0, "GroupBox2", 184, 217, "Memo2", "Label2", 288,
     "http://www.astrosfera.ru/partner.php?from=1047&to=prog_op.htm",
     " Индивидуальный астрологический прогноз "},
    {0, "GroupBox5", 408, 89, "Memo4", "Label5", 440,
     "http://www.astrosfera.ru/partner.php?from=1047&to=kons.htm",
     "Индивидуальная астрологическая консультация"},
    {1, "GroupBox8", 12, 137, "Memo8", "Label8", 77,
     "http://www.astrosfera.ru/partner.php?from=1047&to=ind_l.htm",
     "Персональный гороскоп для всех"},
    {1, "GroupBox4", 156, 137, "Memo5", "Label4", 221,
     "http://www.astrosfera.ru/partner.php?from=1047&to=kind_op.htm", " Гороскоп ребенка"},
    {1, "GroupBox9", 300, 197, "Memo9", "Label9", 389,
     "http://www.astrosfera.ru/partner.php?from=1047&to=kom12.htm", "Комплексный гороскоп"},
    {2, "GroupBox6", 12, 157, "Memo6", "Label6", 77,
     "http://www.astrosfera.ru/partner.php?from=1047&to=glove.htm",
     "Индивидуальный \"гороскоп любви\""},
    {2, "GroupBox3", 172, 137, "Memo3", "Label3", 232,
     "http://www.astrosfera.ru/partner.php?from=1047&to=sovm.htm", " Гороскоп совместимости "},
    {2, "GroupBox7", 316, 165, "Memo7", "Label7", 389,
     "http://www.astrosfera.ru/partner.php?from=1047&to=tt123.htm",
     "Индивидуальный бизнес-прогноз на год"},
};

// Data rows for the per-offer tests, each named by its link's object name and carrying its index
// into Offers.
void addOfferRows() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Offers)); ++i)
        QTest::newRow(Offers[i].link) << i;
}

// The colour is read from the palette's WindowText role; the tests expect 0,0,255 at rest and
// 255,0,0 under the pointer.
QColor colourOf(const QWidget* link) {
    return link->palette().color(QPalette::WindowText);
}

} // namespace

class TestGoros : public QObject {
    Q_OBJECT
private slots:
    // After every test, fails with the name of any window still open, so each test must close what
    // it showed.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void frame() {
        TestProgram program;
        checkWindowFrame(GorosBox, "GorosBox", QStringLiteral(" Заказать гороскоп!"),
                         QSize(730, 544), QPoint(144, 70), 3);
        // A failure inside checkWindowFrame does not end this function, so the palette and font
        // checks are skipped once it has failed.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(GorosBox->palette().color(QPalette::Window), QColor(0xEF, 0xF3, 0xDB));
        QCOMPARE(GorosBox->font().pixelSize(), 11);
    }

    void pages() {
        Goros program;
        program.show();
        QTabWidget* pages = program.pages();
        // The tab widget fills the window exactly, 730 by 544 from the origin.
        QCOMPARE(pages->geometry(), QRect(0, 0, 730, 544));
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->currentIndex(), 0);
        const char* names[] = {"TabSheet1", "TabSheet2", "TabSheet3"};
        const QStringList captions{"Индивидуальные гороскопы", "Другие личные гороскопы",
                                   "Любовь и бизнес"};
        const char* icons[] = {"goros_beast", "goros_bonsai", "goros_yinyang"};
        QCOMPARE(pages->iconSize(), QSize(16, 16));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), QString::fromLatin1(names[i]));
            QCOMPARE(pages->tabText(i), captions[i]);
            // The whole caption shows: the tabs are neither cut short nor
            // scrolled away.
            const QRect tab = pages->tabBar()->tabRect(i);
            // The tab must be wider than its caption's text, so that no part of the caption is
            // cut.
            QVERIFY(tab.width() > pages->tabBar()->fontMetrics().horizontalAdvance(captions[i]));
            QVERIFY(pages->tabBar()->rect().contains(tab));
            // Icons are compared only when the art resource exists; without it, the check is
            // skipped rather than failed.
            if (QFile::exists(QStringLiteral(":/art/%1.png").arg(QLatin1String(icons[i])))) {
                const QImage icon = pages->tabIcon(i).pixmap(16, 16).toImage();
                const QImage art(QStringLiteral(":/art/%1.png").arg(QLatin1String(icons[i])));
                // Both images are converted to ARGB32 first, so that a pixel format difference
                // alone cannot fail the comparison.
                QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                         art.convertToFormat(QImage::Format_ARGB32));
            }
        }
        // Screen readers name each tab by its caption.
        QAccessibleInterface* tabBar = QAccessible::queryAccessibleInterface(pages->tabBar());
        // Only the first three accessible children are checked; the tab bar may report more than
        // three.
        QVERIFY(tabBar->childCount() >= 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabBar->child(i)->role(), QAccessible::PageTab);
            QCOMPARE(tabBar->child(i)->text(QAccessible::Name), captions[i]);
        }
        QCOMPARE(pages->tabBar()->elideMode(), Qt::ElideNone);
        QVERIFY(!pages->usesScrollButtons());
        program.box.close();
    }

    void offers_data() { addOfferRows(); }
    void offers() {
        QFETCH(int, row);
        const OfferRow& offer = Offers[row];
        Goros program;
        // The window is never shown here: the test checks the widget tree and its properties as
        // built.
        QWidget* page = program.pages()->widget(offer.page);
        auto* group = child<QGroupBox>(page, offer.group);
        QCOMPARE(group->parentWidget(), page);
        // Every frame sits at x 8 and is 617 wide; only its top and height vary from row to row.
        QCOMPARE(group->geometry(), QRect(8, offer.top, 617, offer.height));
        QCOMPARE(group->title(), QString::fromUtf8(offer.caption));
        QCOMPARE(group->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(group->font().pixelSize(), 13);

        auto* memo = child<QTextEdit>(group, offer.memo);
        QCOMPARE(memo->width(), 601);
        QVERIFY(group->rect().contains(memo->geometry()));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0xEF, 0xF3, 0xDB));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(memo->font().pixelSize(), 13);
        // The accessible name is the caption with its outer spaces trimmed, e.g. " Гороскоп
        // ребенка" becomes "Гороскоп ребенка".
        QCOMPARE(memo->accessibleName(), QString::fromUtf8(offer.caption).trimmed());

        TLinkLabel* link = program.link(QString::fromLatin1(offer.link));
        // The link is a child of the page, not of its frame, yet its y must fall within the
        // frame's span, as checked at the end.
        QCOMPARE(link->parentWidget(), page);
        QCOMPARE(link->pos(), QPoint(640, offer.linkTop));
        QCOMPARE(link->text(), QStringLiteral("Заказать!"));
        QCOMPARE(link->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(link->font().pixelSize(), 13);
        QVERIFY(link->font().underline());
        QCOMPARE(colourOf(link), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // bottom() is top plus height minus one, so for Label1 at 88 the span of GroupBox1 runs
        // from 8 to 176.
        QVERIFY(link->y() >= group->y() && link->y() < group->geometry().bottom());
    }

    // On the real window, each text shows whole in its box: no line below the
    // lower edge, none wider than the box.
    void textsFitTheirBoxes_data() { addOfferRows(); }
    void textsFitTheirBoxes() {
        QFETCH(int, row);
        const OfferRow& offer = Offers[row];
        Goros program;
        // The page is chosen before showing, so the memo is laid out at its real size when it is
        // measured.
        program.pages()->setCurrentIndex(offer.page);
        program.show();
        auto* memo = child<QTextEdit>(&program.box, offer.memo);
        QVERIFY(memo->isVisible());
        // The document size is the laid-out text and the viewport is the visible area; with both
        // scroll bars off, text that is too large would be cut silently, so both dimensions are
        // compared.
        const QSizeF text = memo->document()->size();
        const QSize view = memo->viewport()->size();
        QVERIFY2(text.height() <= view.height() && text.width() <= view.width(),
                 qPrintable(QStringLiteral("text %1 x %2 in %3 x %4")
                                .arg(text.width())
                                .arg(text.height())
                                .arg(view.width())
                                .arg(view.height())));
        // A zero maximum confirms that nothing is left to scroll.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        // Keeps an empty or cut-down text from passing by fitting trivially.
        QVERIFY(memo->toPlainText().size() > 150);
        program.box.close();
    }

    void linksOpenTheirOrderPages_data() { addOfferRows(); }
    void linksOpenTheirOrderPages() {
        QFETCH(int, row);
        const OfferRow& offer = Offers[row];
        Goros program;
        program.pages()->setCurrentIndex(offer.page);
        program.show();
        QTest::mouseClick(program.link(QString::fromLatin1(offer.link)), Qt::LeftButton);
        // One click opens exactly one address, the row's own; no message box appears and the
        // window stays open.
        QCOMPARE(program.fakes.shell.opened, QStringList{QString::fromLatin1(offer.address)});
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        QVERIFY(program.box.isVisible());
        program.box.close();
    }

    // The pointer over a link turns it red and only it; leaving turns it blue
    // again, also after a click.
    void linksRedUnderThePointer() {
        Goros program;
        // The whole window on the offscreen screen, which is 800 pixels wide.
        program.box.move(0, 0);
        program.show();
        // Each link is hovered in turn on its own page; the inner loop checks that all eight
        // others stay blue, including links on hidden pages.
        for (const OfferRow& offer : Offers) {
            program.pages()->setCurrentIndex(offer.page);
            TLinkLabel* link = program.link(QString::fromLatin1(offer.link));
            QTest::mouseMove(link, link->rect().center());
            QTRY_COMPARE(colourOf(link), QColor(255, 0, 0));
            for (const OfferRow& other : Offers) {
                if (&other != &offer)
                    QCOMPARE(colourOf(program.link(QString::fromLatin1(other.link))),
                             QColor(0, 0, 255));
            }
            // A click keeps the link red while the pointer stays over it.
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(colourOf(link), QColor(255, 0, 0));
            // Moves the pointer to (5, 530), low on the box's left edge and away from every link,
            // so the link sees the pointer leave.
            QTest::mouseMove(&program.box, QPoint(5, 530));
            QTRY_COMPARE(colourOf(link), QColor(0, 0, 255));
        }
        // Each of the nine clicks opened one address.
        QCOMPARE(program.fakes.shell.opened.size(), 9);
        program.box.close();
    }

    // Tab reaches every link of the page, in screen order, with a visible
    // focus; Enter and Space open it; the arrow keys turn the pages.
    void keyboardReachesLinksAndTabs() {
        Goros program;
        program.showActive();
        QTabBar* tabs = program.pages()->tabBar();
        // For each page, focus returns to the tab bar; from the second page on, Right moves one
        // tab on from the page before.
        for (int page = 0; page < 3; ++page) {
            tabs->setFocus();
            QTRY_VERIFY(tabs->hasFocus());
            if (page > 0)
                QTest::keyClick(tabs, Qt::Key_Right);
            QCOMPARE(program.pages()->currentIndex(), page);
            QStringList expected;
            for (const OfferRow& offer : Offers) {
                if (offer.page == page)
                    expected << QString::fromLatin1(offer.link);
            }
            QStringList reached;
            // Four Tab presses pass through the page's three links and bring focus back to the tab
            // bar; only links are recorded, so the list is the links in focus order.
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                auto* link = qobject_cast<TLinkLabel*>(QApplication::focusWidget());
                if (link)
                    reached << link->objectName();
            }
            QCOMPARE(reached, expected);
            QVERIFY(tabs->hasFocus());
        }

        // Label3 is on the third page, which is still current after the loop.
        TLinkLabel* compatibility = program.link("Label3");
        const QImage unfocused = compatibility->grab().toImage();
        compatibility->setFocus();
        QTRY_VERIFY(compatibility->hasFocus());
        // Focus must change the painted image, so that the focus can be seen.
        QVERIFY(compatibility->grab().toImage() != unfocused);
        QTest::keyClick(compatibility, Qt::Key_Return);
        QTest::keyClick(compatibility, Qt::Key_Space);
        // Return and Space each opened the address once, which makes two entries.
        QCOMPARE(program.fakes.shell.opened,
                 QStringList(2, "http://www.astrosfera.ru/partner.php?from=1047&to=sovm.htm"));
        // Keyboard presses leave the link blue, because the pointer never entered it.
        QCOMPARE(colourOf(compatibility), QColor(0, 0, 255));
        program.box.close();
    }

    // Screen readers see each link by the offer it orders, and can press it.
    void linksNamedForScreenReaders_data() { addOfferRows(); }
    // The window is never shown, yet the link's accessible interface must exist and report itself
    // focusable.
    void linksNamedForScreenReaders() {
        QFETCH(int, row);
        const OfferRow& offer = Offers[row];
        Goros program;
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(program.link(QString::fromLatin1(offer.link)));
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        // For Label4, for example, the name is "Заказать: Гороскоп ребенка".
        QCOMPARE(link->text(QAccessible::Name),
                 QStringLiteral("Заказать: ") + QString::fromUtf8(offer.caption).trimmed());
        QVERIFY(link->state().focusable);
        // A press through the accessible action opens the same address as a mouse click.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program.fakes.shell.opened, QStringList{QString::fromLatin1(offer.address)});
    }

    void reopensOnThePageItWasClosedOn() {
        Goros program;
        program.show();
        QCOMPARE(program.pages()->currentIndex(), 0);
        // Clicks the centre of the third tab's rectangle.
        QTest::mouseClick(program.pages()->tabBar(), Qt::LeftButton, {},
                          program.pages()->tabBar()->tabRect(2).center());
        QCOMPARE(program.pages()->currentIndex(), 2);
        program.box.close();
        QVERIFY(!program.box.isVisible());
        // Closing goes through the animator: exactly one hide of GorosBox with 800 is recorded.
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide GorosBox 800"});
        program.show();
        // The box keeps its current page across close and show and is not reset to the first.
        QCOMPARE(program.pages()->currentIndex(), 2);
        QVERIFY(program.link("Label3")->isVisible());
        program.box.close();
    }

    // Opened from the toolbar; only the close box closes it, F1 opens topic 3.
    void toolbarButtonOpensIt() {
        TestProgram program;
        auto* button = child<TSpeedButton>(MainBox, "GorosButton");
        QVERIFY(button->isEnabled());
        bool shown = false;
        whenModal("TGorosBox", [&](QWidget* box) {
            // If a check inside the callback fails, the guard closes the box, so that
            // button->click() returns and cleanup does not find the window open.
            const auto failed = qScopeGuard([box] {
                if (QTest::currentTestFailed())
                    box->close();
            });
            shown = true;
            QTRY_VERIFY(box->isActiveWindow());
            // Neither Escape nor Return nor F1 may close the box; it stays visible after all
            // three.
            QTest::keyClick(box, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_F1);
            QVERIFY(box->isVisible());
            box->close();
        });
        button->click();
        QVERIFY(shown);
        // The F1 press asked help for topic 3, and for nothing else.
        QCOMPARE(program.fakes.help.topics, QList<int>{3});
        // Closing by the close box goes through the same single animated hide as closing directly.
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide GorosBox 800"});
        // Opening and closing this window plays no sound cue.
        QVERIFY(program.fakes.cues.played.isEmpty());
    }

    // Saves a picture of each page, then one with the pointer over Label7 and keyboard focus moved
    // elsewhere.
    void shot() {
        Goros program;
        program.box.move(0, 0);
        program.showActive();
        for (int page = 0; page < 3; ++page) {
            program.pages()->setCurrentIndex(page);
            saveShot(&program.box, QStringLiteral("goros_page%1").arg(page + 1));
        }
        TLinkLabel* link = program.link("Label7");
        QTest::mouseMove(link, link->rect().center());
        // Backtab moves focus one step back from Label3 while Label7 stays under the pointer, so
        // the last shot shows a hover and a focus at once.
        QTest::keyClick(program.link("Label3"), Qt::Key_Backtab);
        saveShot(&program.box, QStringLiteral("goros_hover_focus"));
        program.box.close();
    }
};

QTEST_MAIN(TestGoros)
#include "tst_goros.moc"
