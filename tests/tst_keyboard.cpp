// Every window by keyboard alone: where the focus is when a window opens, the
// way Tab goes round its controls, a visible mark on the control that has the
// focus, and Enter or Space pressing it; the help window's two parts.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/tellunit.h"
#include "info/links.h"
#include "platform/help.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>

namespace {

QWidget* windowNamed(const QString& name) {
    const std::pair<const char*, QWidget*> windows[] = {
        {"MainBox", MainBox},   {"MirvaneBox", MirvaneBox}, {"ResBox", ResBox},
        {"LogForm", LogForm},   {"SonBox", SonBox},         {"AgreeBox", AgreeBox},
        {"AboutBox", AboutBox},
    };
    for (const auto& [design, window] : windows) {
        if (name == QLatin1String(design))
            return window;
    }
    qFatal("no window %s", qPrintable(name));
}

// A whole program whose result window has a casting to show.
struct Program : TestProgram {
    Program() {
        state.CurrentCasting.UpperTrigram = 1;
        state.CurrentCasting.LowerTrigram = 1;
    }
};

// Shows a window as the user finds it: active, the focus where it goes first.
bool open(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// The control and the room around it where a focus mark may be drawn, as the
// window shows them.
QImage around(QWidget* control) {
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint()), control->size());
    return window->grab(place.adjusted(-3, -3, 3, 3)).toImage();
}

// Each window's controls in the order Tab reaches them, from the one that has
// the focus when the window opens; the dream book's button is reached once
// something has been typed.
void chainTable() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("main") << "MainBox"
                          << "" << QStringList{"MusBox",      "BookButton",   "LogButton",
                                               "SonnButton",  "GorosButton",  "HelpButton",
                                               "AboutButton", "SpeedButton1", "ExitButton"};
    QTest::newRow("rules") << "AgreeBox"
                           << "" << QStringList{"CloseButton"};
    QTest::newRow("casting") << "MirvaneBox"
                             << "" << QStringList{"TellBtn"};
    QTest::newRow("result") << "ResBox"
                            << "" << QStringList{"ShutBox", "PrnButton"};
    QTest::newRow("journal") << "LogForm"
                             << "" << QStringList{"LogsBox", "Res1Memo", "Res2Memo"};
    QTest::newRow("dream book") << "SonBox"
                                << "" << QStringList{"SonItemBox", "HelpBut"};
    QTest::newRow("dream book, typed") << "SonBox"
                                       << "a" << QStringList{"SonItemBox", "SonBtn", "HelpBut"};
    QTest::newRow("About") << "AboutBox"
                           << "" << QStringList{"CloseButton", "Label4", "Label5"};
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void tabGoesRound_data() { chainTable(); }
    void tabGoesRound() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QStringList, controls);
        Program program;
        QWidget* shown = windowNamed(window);
        QVERIFY(open(shown));
        QTRY_COMPARE(focusName(), controls.first());
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        QStringList reached{focusName()};
        for (int i = 0; i < controls.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << focusName();
        }
        QCOMPARE(reached, controls + QStringList{controls.first()});
        shown->close();
    }

    void focusIsVisible_data() { chainTable(); }
    void focusIsVisible() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QStringList, controls);
        Program program;
        QWidget* shown = windowNamed(window);
        QVERIFY(open(shown));
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        const auto markedOnlyWithFocus = [](QWidget* control) {
            const QImage focused = around(control);
            control->clearFocus();
            const bool marked = around(control) != focused;
            control->setFocus(Qt::TabFocusReason);
            return marked;
        };
        // Marked as the window opens, before any key.
        QWidget* first = findControl(shown, controls.first());
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(markedOnlyWithFocus(first));
        // And each of the others once a keyboard user has pressed Tab.
        QTest::keyClick(first, Qt::Key_Tab);
        for (const QString& name : controls.mid(1)) {
            QWidget* control = findControl(shown, name);
            control->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(control->hasFocus(), qPrintable(name));
            QVERIFY2(markedOnlyWithFocus(control), qPrintable(name));
        }
        shown->close();
    }

    // The control reached with Tab from where the focus is at the opening,
    // pressed with a key, does what a click does.
    void keysPressTheFocusedControl_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("journal command") << "MainBox"
                                         << "LogButton" << int(Qt::Key_Return) << "window TLogForm";
        QTest::newRow("help command") << "MainBox"
                                      << "HelpButton" << int(Qt::Key_Space) << "help 1";
        QTest::newRow("sound switch") << "MainBox"
                                      << "MusBox" << int(Qt::Key_Space) << "unticked";
        QTest::newRow("rules Ok") << "AgreeBox"
                                  << "CloseButton" << int(Qt::Key_Space) << "closed";
        QTest::newRow("throw") << "MirvaneBox"
                               << "TellBtn" << int(Qt::Key_Space) << "thrown";
        QTest::newRow("interpretation switch") << "ResBox"
                                               << "ShutBox" << int(Qt::Key_Space) << "ticked";
        QTest::newRow("print") << "ResBox"
                               << "PrnButton" << int(Qt::Key_Return) << "print";
        QTest::newRow("days help") << "SonBox"
                                   << "HelpBut" << int(Qt::Key_Space) << "help 5";
        QTest::newRow("mail") << "AboutBox"
                              << "Label4" << int(Qt::Key_Return)
                              << "opened mailto:support@virdana.ru";
        QTest::newRow("web site") << "AboutBox"
                                  << "Label5" << int(Qt::Key_Space)
                                  << "opened " + links::text(links::WebSite);
    }
    void keysPressTheFocusedControl() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        Program program;
        QWidget* shown = windowNamed(window);
        QVERIFY(open(shown));
        for (int tabs = 0; focusName() != control && tabs < 12; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), control);
        bool opened = false;
        if (outcome.startsWith(QLatin1String("window ")))
            whenModal(qPrintable(outcome.mid(7)), [&opened](QWidget* modal) {
                opened = true;
                modal->close();
            });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        const FakeServices& fakes = program.fakes;
        if (outcome.startsWith(QLatin1String("window ")))
            QTRY_VERIFY(opened);
        else if (outcome.startsWith(QLatin1String("help ")))
            QCOMPARE(fakes.help.topics, QList<int>{outcome.mid(5).toInt()});
        else if (outcome.startsWith(QLatin1String("opened ")))
            QCOMPARE(fakes.shell.opened, QStringList{outcome.mid(7)});
        else if (outcome == QLatin1String("closed"))
            QVERIFY(!shown->isVisible());
        else if (outcome == QLatin1String("thrown"))
            QCOMPARE(static_cast<TMirvaneBox*>(shown)->throwCounter(), 2);
        else if (outcome == QLatin1String("print"))
            QCOMPARE(fakes.printerSetup.shown.size(), 1);
        else
            QCOMPARE(child<QCheckBox>(shown, qPrintable(control))->isChecked(),
                     outcome == QLatin1String("ticked"));
        shown->close();
    }

    // The help window: Tab goes from the topics to the page and back, each
    // with its darker border while it has the focus.
    void helpWindow() {
        THelpViewer viewer;
        viewer.setTopics(parseHelpFile(QStringLiteral("@topic 1 Первый\nТекст.\n")));
        viewer.openTopic(1);
        QVERIFY(open(&viewer));
        QWidget* topics = QApplication::focusWidget();
        QVERIFY(topics && topics->inherits("QListWidget"));
        const QImage topicsFocused = around(topics);
        QTest::keyClick(topics, Qt::Key_Tab);
        QWidget* page = QApplication::focusWidget();
        QVERIFY(page && page->inherits("QTextBrowser"));
        QVERIFY(around(topics) != topicsFocused);
        const QImage pageFocused = around(page);
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), topics);
        QVERIFY(around(page) != pageFocused);
        viewer.close();
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
