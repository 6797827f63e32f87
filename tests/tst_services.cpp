// The real desktop services: window effects, message boxes, the help viewer
// and the guard around handlers.
#include "platform/desktop.h"
#include "platform/guard.h"
#include "platform/help.h"
#include "platform/verror.h"
#include "testsupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        // Each test must close every window it opened; otherwise `which` names the one left.
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void fadeTakesItsTimeAndHides() {
        QWidget w;
        w.setObjectName("w");
        w.show();
        QtAnimator animator;
        QElapsedTimer clock;
        clock.start();
        // Blocks for at least the 300 ms of the fade and then hides the window. Afterwards its
        // opacity reads 1.0 again.
        animator.hideFading(&w, 300);
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowOpacity(), 1.0);
        // A hidden window stays hidden and the call returns at once.
        animator.hideFading(&w, 300);
        QVERIFY(!w.isVisible());
    }

    void growShowsWindowWhole() {
        QWidget w;
        w.resize(200, 100);
        QtAnimator animator;
        QElapsedTimer clock;
        clock.start();
        // Blocks for at least 200 ms and leaves the window visible with no mask, so the whole
        // window shows.
        animator.showGrowing(&w, 200);
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(w.isVisible());
        QVERIFY(w.mask().isEmpty());
        w.hide();
    }

    void inputDuringAnEffectWaitsAndIsHandledAfter() {
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int keys = 0;
        // Counts key presses without eating them, since it returns false.
        struct Counter : QObject {
            int* keys;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress)
                    ++*keys;
                return false;
            }
        } counter;
        counter.keys = &keys;
        w.installEventFilter(&counter);
        // The key is posted 50 ms into the 200 ms wait. None is handled during the wait, and it is
        // handled exactly once after the wait ends.
        QTimer::singleShot(50, &w, [&] { postUserKey(&w, Qt::Key_A, QStringLiteral("a")); });
        waitExcludingInput(200);
        QCOMPARE(keys, 0);
        QTRY_COMPARE(keys, 1);
        w.hide();
    }

    void errorBoxHasCaptionIconAndFullStop() {
        // The error box takes its caption from the application name.
        QApplication::setApplicationName(QStringLiteral("Вирдана"));
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal("QMessageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        QtMessageBoxes boxes;
        // runGuarded catches the VError and shows it as a critical box. A full stop is added to
        // the text: "List index out of bounds (63" is shown as "List index out of bounds (63.".
        runGuarded(boxes, [] { throw VError("List index out of bounds (63"); });
        QCOMPARE(caption, QStringLiteral("Вирдана"));
        QCOMPARE(text, QStringLiteral("List index out of bounds (63."));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    void errorKindDialog() {
        QString caption, text;
        whenModal("QMessageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        });
        // error() uses the caption "Error" and shows this text as given.
        QtMessageBoxes().error(QStringLiteral("В соннике отсутствует!"));
        QCOMPARE(caption, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("В соннике отсутствует!"));
    }

    void informationBoxLeavesModalWindowUsable() {
        QDialog dialog;
        dialog.setObjectName("dialog");
        // The zero timer fires inside dialog.exec, so the first box opens while the dialog's modal
        // loop runs.
        QTimer::singleShot(0, &dialog, [&] {
            // Two boxes, one opened while the other is still up.
            QtMessageBoxes().information("Абрикос", "первый");
        });
        int boxesSeen = 0;
        const QDeadlineTimer deadline(5000);
        QTimer poll;
        poll.setInterval(10);
        // A poll every 10 ms steps through boxesSeen. At 0, one box is seen, checked to be
        // non-modal, and the second is opened from inside its showing. At 1, both boxes are up and
        // both are accepted. At 2, with no boxes left, the dialog is accepted. A failed check
        // returns only from this lambda, so the next tick sees currentTestFailed and closes
        // everything.
        connect(&poll, &QTimer::timeout, [&] {
            const auto boxes = dialog.findChildren<QMessageBox*>();
            if (QTest::currentTestFailed() || deadline.hasExpired()) {
                // Whatever went wrong, every box and the dialog close, and the
                // count below tells how far it got.
                poll.stop();
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(w))
                        box->accept();
                }
                dialog.reject();
            } else if (boxes.size() == 1 && boxesSeen == 0) {
                boxesSeen = 1;
                // The box must not take over as the active modal widget; the dialog stays the
                // modal one.
                QVERIFY(!QApplication::activeModalWidget() ||
                        QApplication::activeModalWidget() == &dialog);
                QVERIFY(!boxes.first()->isModal());
                QTimer::singleShot(0, &dialog,
                                   [] { QtMessageBoxes().information("Ярмарка", "второй"); });
            } else if (boxes.size() == 2 && boxesSeen == 1) {
                boxesSeen = 2;
                for (QMessageBox* b : boxes)
                    b->accept();
            } else if (boxes.isEmpty() && boxesSeen == 2) {
                poll.stop();
                dialog.accept();
            }
        });
        poll.start();
        dialog.exec();
        // 2 means every stage was reached; a smaller number tells where it stopped.
        QCOMPARE(boxesSeen, 2);
    }

    void helpFileFormat() {
        // The format: a line with ";" is a comment, and "@topic N title" starts a topic. Lines are
        // joined with a space into a paragraph ended by a blank line. "## " gives an h3 heading
        // and "- " gives list items. [[3|text]] becomes a topic:3 link, and < and > are escaped.
        const auto topics = parseHelpFile(QStringLiteral(
            "; comment\n@topic 1 Главное окно\nПервый абзац\nпродолжение.\n\n## Кнопки\n- одна\n- "
            "две\nСм. [[3|правила]].\n@topic 3 Правила\nТекст <b>.\n"));
        QCOMPARE(topics.keys(), (QList<int>{1, 3}));
        QCOMPARE(topics[1].title, QStringLiteral("Главное окно"));
        QVERIFY(topics[1].html.contains("<p>Первый абзац продолжение.</p>"));
        QVERIFY(topics[1].html.contains("<h3>Кнопки</h3><ul><li>одна</li><li>две</li></ul>"));
        QVERIFY(topics[1].html.contains("<a href=\"topic:3\">правила</a>"));
        QVERIFY(topics[3].html.contains("Текст &lt;b&gt;."));
    }

    void viewerOpensTopicOfShippedFile() {
        ViewerHelp help(QStringLiteral(VIRDANA_SOURCE_DIR "/data/mirvane.hlp"));
        // Topics 1, 2, 3, 5 and 6 of the shipped file each open and hold over 1500 characters of
        // text.
        for (int topic : {1, 2, 3, 5, 6}) {
            help.showTopic(topic);
            QVERIFY(help.viewer()->isVisible());
            QCOMPARE(help.viewer()->currentTopic(), topic);
            QVERIFY(help.viewer()->currentText().size() > 1500);
        }
        help.showTopic(3);
        saveShot(help.viewer(), "help");
        // With WA_QuitOnClose off, the viewer does not count among the windows whose closing ends
        // the application.
        QVERIFY(!help.viewer()->testAttribute(Qt::WA_QuitOnClose));
        help.viewer()->hide();
    }

    // Beside the asking window where the screen has room, else over it and
    // kept on the screen; its frame rectangle in, the help's frame out.
    void helpGoesBesideOrOverTheAskingWindow_data() {
        QTest::addColumn<QRect>("asker");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("expected");
        // The screen is 1280x1000. In "right" the asker's right end is x 499, so the help goes at
        // 500 + 8 = 508. In "left" it ends at 700 - 8 = 692, giving x 192. In "raised" a top of
        // 800 would reach 1300, so it rises to 1000 - 500 = 500.
        QTest::newRow("right") << QRect(100, 100, 400, 300) << QSize(500, 400)
                               << QRect(508, 100, 500, 400);
        QTest::newRow("left") << QRect(700, 100, 400, 300) << QSize(500, 400)
                              << QRect(192, 100, 500, 400);
        QTest::newRow("right, raised to fit")
            << QRect(100, 800, 300, 150) << QSize(400, 500) << QRect(408, 500, 400, 500);
        // A width of 700 fits on neither side: 908 + 700 > 1280 and 300 - 8 - 700 < 0. It goes
        // over the asker, centred on it at (600, 400), which gives 250, 150. Centring is clamped
        // to the screen's top left, and with no asker it centres on the screen: (1280 - 600) / 2 =
        // 340 and (1000 - 400) / 2 = 300.
        QTest::newRow("over") << QRect(300, 200, 600, 400) << QSize(700, 500)
                              << QRect(250, 150, 700, 500);
        QTest::newRow("over, kept on the screen")
            << QRect(200, 0, 300, 200) << QSize(900, 700) << QRect(0, 0, 900, 700);
        QTest::newRow("larger than the screen: title bar on it")
            << QRect(500, 500, 300, 200) << QSize(1400, 1100) << QRect(0, 0, 1400, 1100);
        QTest::newRow("no asking window")
            << QRect() << QSize(600, 400) << QRect(340, 300, 600, 400);
    }
    void helpGoesBesideOrOverTheAskingWindow() {
        QFETCH(QRect, asker);
        QFETCH(QSize, outer);
        QFETCH(QRect, expected);
        QCOMPARE(placeBeside(QRect(0, 0, 1280, 1000), outer, asker), expected);
    }

    // Opened from a modal window it belongs to that window, on the screen;
    // Esc closes it and it keeps the size it was given.
    void viewerClosesOnEscAndKeepsItsSize() {
        ViewerHelp help(QStringLiteral(VIRDANA_SOURCE_DIR "/data/mirvane.hlp"));
        QDialog asker;
        asker.setObjectName("asker");
        asker.setGeometry(40, 40, 300, 200);
        const QSize chosen(500, 350);
        // Runs while the asker is modal. The viewer must be a child of that window, on its screen,
        // and hidden by Esc, and on reopening it keeps the 500x350 it was resized to.
        whenModal("QDialog", [&](QWidget* window) {
            help.showTopic(3);
            THelpViewer* viewer = help.viewer();
            QCOMPARE(viewer->parentWidget(), window);
            QTRY_VERIFY(viewer->isActiveWindow());
            QVERIFY(window->screen()->availableGeometry().contains(viewer->frameGeometry()));
            viewer->resize(chosen);
            QTest::keyClick(viewer, Qt::Key_Escape);
            QVERIFY(!viewer->isVisible());
            help.showTopic(1);
            QCOMPARE(viewer->size(), chosen);
            window->close();
        });
        asker.exec();
        // Opened after the modal showing ends, it has no parent but still keeps the chosen size.
        help.showTopic(2);
        QCOMPARE(help.viewer()->parentWidget(), nullptr);
        QCOMPARE(help.viewer()->size(), chosen);
        help.viewer()->hide();
    }

    void viewerReportsMissingFile() {
        QTemporaryDir dir;
        // The temporary directory is empty, so the file is missing; the viewer then shows a
        // message in place of a topic.
        ViewerHelp help(dir.filePath("mirvane.hlp"));
        help.showTopic(1);
        QVERIFY(help.viewer()->currentText().contains(
            QStringLiteral("Не удалось открыть файл справки")));
        help.viewer()->hide();
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
