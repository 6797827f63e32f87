// What screen readers learn of every window through the toolkit's
// accessibility interfaces: the role, name and description of each control a
// person can reach and of each picture that carries text, which the art says
// word for word; the pictures left out; the scrolling panel's text; the coins
// and the casting so far; the journal's rows; the help window.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/tellunit.h"
#include "info/links.h"
#include "journal/logunit.h"
#include "platform/help.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

constexpr int Yang = 0; // a percent that throws "Ян"
constexpr int Yin = 99; // a percent that throws "Инь"

QWidget* windowNamed(const QString& name) {
    const std::pair<const char*, QWidget*> windows[] = {
        {"MainBox", MainBox},   {"MirvaneBox", MirvaneBox}, {"ResBox", ResBox},
        {"LogForm", LogForm},   {"SonBox", SonBox},         {"AgreeBox", AgreeBox},
        {"AboutBox", AboutBox}, {"GorosBox", GorosBox},
    };
    for (const auto& [design, window] : windows) {
        if (name == QLatin1String(design))
            return window;
    }
    qFatal("no window %s", qPrintable(name));
}

QAccessibleInterface* accessibleOf(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("nothing accessible for %s", qPrintable(object->objectName()));
    return found;
}

// The object names of the children a window shows to screen readers.
QStringList accessibleChildren(QWidget* window) {
    QAccessibleInterface* parent = accessibleOf(window);
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->object()->objectName();
    return names;
}

// The text of the string literals of an art generator's source, in order, one
// blank between them; literals that stand side by side are one text.
QString artText(const QString& file) {
    // The path is built at compile time by joining the configured source directory macro with the
    // literal folder, and the file name is appended at run time.
    QFile source(QStringLiteral(VIRDANA_SOURCE_DIR "/tools/artgen/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(source.fileName()));
    const QString code = QString::fromUtf8(source.readAll());
    // Matches one double-quoted literal on one line: any character but a quote, backslash or
    // newline, or a backslash with the character after it. Group 1 is the body with its escapes
    // left as written.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QString text;
    // Holds where the previous literal ended; -1 means none yet, so the first literal gets a
    // leading blank that simplified() removes below.
    qsizetype end = -1;
    for (auto it = literal.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        // Two literals are joined with no blank only when nothing but whitespace lies between
        // them, as C++ joins adjacent literals. For example "ab" "cd" gives "abcd", but "ab", "cd"
        // gives "ab cd" because the comma is not whitespace.
        const bool sideBySide =
            end >= 0 && code.mid(end, m.capturedStart() - end).trimmed().isEmpty();
        text += (sideBySide ? QString() : QStringLiteral(" ")) + m.captured(1);
        end = m.capturedEnd();
    }
    // Collapses runs of whitespace and trims the ends, so namedControls can match each simplified
    // description line against this text.
    return text.simplified();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, and after every data row. It fails the test with the text
    // noWindowLeftOpen writes into which, so a window left open by one row cannot leak into the
    // next.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    // Each window and each control a person can reach: its role, its name
    // (its caption, or its hint) and its description (its hint). A picture
    // that carries text is described by that text, line by line as its art
    // draws it ("art:" and the generator's source).
    void namedControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The row tag is the window and control names joined by a blank. An empty control means
        // the window itself. A row given no description expects an empty one.
        const auto row = [](const char* window, const char* control, QAccessible::Role role,
                            const QString& name, const QString& description = QString()) {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role) << name
                << description;
        };
        // For buttons whose hint serves as both their name and their description.
        const auto hinted = [&row](const char* window, const char* control, const QString& hint) {
            row(window, control, QAccessible::Button, hint, hint);
        };
        row("MainBox", "", QAccessible::Window, "Вирдана");
        hinted("MainBox", "BookButton", "Задать вопрос «Книге»...");
        hinted("MainBox", "LogButton", "Журнал выполненных гаданий");
        hinted("MainBox", "SonnButton", "Восточный сонник");
        hinted("MainBox", "GorosButton", "Заказать гороскоп...");
        hinted("MainBox", "HelpButton", "Справка");
        hinted("MainBox", "AboutButton", "О программе...");
        hinted("MainBox", "SpeedButton1", links::text(links::PartnerSlogan));
        hinted("MainBox", "ExitButton", "Закрыть «Книгу»...");
        hinted("MainBox", "BookBut", "Задать вопрос «Книге»...");
        row("MainBox", "MusBox", QAccessible::CheckBox, "Включить/выключить звук",
            "Включить/выключить звук");
        // A description starting with "art:" is not compared exactly. It names the generator
        // source whose literals must contain each line of the picture's description.
        row("MainBox", "Image1", QAccessible::Graphic, "Приветствие", "art:art_main.cpp");

        row("AgreeBox", "", QAccessible::Dialog, "Правила «Книги»");
        row("AgreeBox", "Image1", QAccessible::Graphic, "Правила «Книги»", "art:art_rules.cpp");
        row("AgreeBox", "CloseButton", QAccessible::Button, "Ok");

        row("MirvaneBox", "", QAccessible::Dialog,
            "«Книга Перемен» приветствует тебя, о, Странник!");
        row("MirvaneBox", "TellBtn", QAccessible::Button, "Бросить монеты Судьбы первый раз...",
            "Монеты еще не брошены.");
        row("MirvaneBox", "Ier2", QAccessible::Graphic, "Напутствие", "art:art_cast.cpp");
        row("MirvaneBox", "Image2", QAccessible::StaticText, "Бросить монеты Судьбы...",
            "Бросить монеты Судьбы...");

        row("ResBox", "ShutBox", QAccessible::CheckBox, "Толкование по Орвену");
        row("ResBox", "PrnButton", QAccessible::Button, "Печать");

        row("LogForm", "", QAccessible::Dialog, "Журнал гаданий");
        row("LogForm", "LogsBox", QAccessible::List, "Дата и время гаданий");
        row("LogForm", "Res1Memo", QAccessible::EditableText, "Стандартное толкование");
        row("LogForm", "Res2Memo", QAccessible::EditableText, "Толкование по Орвену");

        row("SonBox", "", QAccessible::Dialog, "Восточный сонник");
        row("SonBox", "SonItemBox", QAccessible::ComboBox, "Что приснилось?");
        row("SonBox", "SonBtn", QAccessible::Button, "Толкование");
        hinted("SonBox", "HelpBut", "Дни по лунному календарю");

        row("AboutBox", "", QAccessible::Dialog, "О программе...");
        row("AboutBox", "CloseButton", QAccessible::Button, "Ok");
        row("AboutBox", "Label4", QAccessible::Link,
            "Написать письмо разработчику: support@virdana.ru", "Написать письмо разработчику...");
        row("AboutBox", "Label5", QAccessible::Link,
            "Официальный сайт программы: http://www.virdana.ru", "Официальный сайт программы...");
    }
    void namedControls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // A fresh TestProgram for every row, so windowNamed reads the window pointers it sets up.
        TestProgram program;
        QWidget* owner = windowNamed(window);
        QWidget* widget = control.isEmpty() ? owner : findControl(owner, control);
        QVERIFY(widget);
        QAccessibleInterface* shown = accessibleOf(widget);
        QCOMPARE(int(shown->role()), role);
        QCOMPARE(shown->text(QAccessible::Name), name);
        // Plain descriptions must match exactly, and the art check below is skipped.
        if (!description.startsWith(QLatin1String("art:"))) {
            QCOMPARE(shown->text(QAccessible::Description), description);
            return;
        }
        // mid(4) drops the "art:" prefix and leaves the generator file name, e.g. art_main.cpp.
        const QString art = artText(description.mid(4));
        const QStringList lines = shown->text(QAccessible::Description).split(QLatin1Char('\n'));
        // Splitting an empty description yields one empty element, so this check keeps an empty
        // description from passing the loop with nothing checked.
        QVERIFY(lines.size() > 0 && !lines.first().isEmpty());
        // Each line only has to occur somewhere in the art text after simplifying. The order of
        // the lines is not checked.
        for (const QString& line : lines)
            QVERIFY2(art.contains(line.simplified()), qPrintable(line));
    }

    // Pictures that only decorate, the pictures the coins take their faces
    // from, a divider, the edit that is never shown, the focus rings and the
    // pieces of an address heard whole elsewhere are not among the window's
    // children for screen readers.
    void leftOut_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        // Each listed control must exist in the window and yet be absent from its accessible
        // children.
        QTest::newRow("main") << "MainBox" << QStringList{"Animator2", "MusBoxFocusRing"};
        QTest::newRow("casting") << "MirvaneBox"
                                 << QStringList{"Image1", "Ier1",   "Ier",        "Monet1",
                                                "Monet2", "Monet3", "RxSplitter1"};
        QTest::newRow("result") << "ResBox" << QStringList{"Image1", "ResEdit", "ShutBoxFocusRing"};
        QTest::newRow("journal") << "LogForm"
                                 << QStringList{"Image1", "Bevel1", "LogsBoxFocusRing",
                                                "Res1MemoFocusRing", "Res2MemoFocusRing"};
        QTest::newRow("dream book") << "SonBox" << QStringList{"Image1"};
        QTest::newRow("About") << "AboutBox" << QStringList{"Image2", "Bevel1", "Label1"};
    }
    void leftOut() {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        TestProgram program;
        QWidget* owner = windowNamed(window);
        const QStringList listed = accessibleChildren(owner);
        for (const QString& control : controls) {
            // Requiring the control to exist keeps a renamed or removed control from passing as
            // left out.
            QVERIFY2(findControl(owner, control), qPrintable(control));
            QVERIFY2(!listed.contains(control), qPrintable(control));
        }
        // Every other child is listed once, and knows its place and its parent.
        QAccessibleInterface* parent = accessibleOf(owner);
        int others = 0;
        // Counts only direct widget children that are not separate windows and are not in the
        // left-out list. The accessible child count must equal this number.
        for (QObject* object : owner->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !controls.contains(child->objectName()))
                ++others;
        }
        QCOMPARE(parent->childCount(), others);
        for (int i = 0; i < parent->childCount(); ++i) {
            // indexOfChild must return each child's own index, and each child's parent must be the
            // window, so navigation in both directions agrees.
            QCOMPARE(parent->indexOfChild(parent->child(i)), i);
            QCOMPARE(parent->child(i)->parent()->object(), static_cast<QObject*>(owner));
        }
    }

    // The button tells the coins of the last throw and the lines so far,
    // bottom first; each coin its face; each line shown its place and kind.
    // A new showing starts afresh.
    void castingSoFar() {
        TestProgram program;
        // Six percents feed two throws of three coins: Yang, Yin, Yin, then Yin, Yang, Yang. The
        // expected description below names only the second throw, and the lines expected are solid
        // for the first throw and broken for the second.
        program.fakes.random.queue = {Yang, Yin, Yin, Yin, Yang, Yang};
        auto* casting = static_cast<TMirvaneBox*>(MirvaneBox);
        casting->show();
        // Waits for the show to take effect before the accessible texts are read.
        QTRY_VERIFY(casting->isVisible());
        QAccessibleInterface* button = accessibleOf(child<TSpeedButton>(casting, "TellBtn"));
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Монеты еще не брошены."));
        // Called directly instead of through a click event; after two throws the button's name
        // speaks of the third.
        casting->TellBtnClick();
        casting->TellBtnClick();
        QCOMPARE(button->text(QAccessible::Name),
                 QStringLiteral("Бросить монеты Судьбы третий раз..."));
        QCOMPARE(button->text(QAccessible::Description),
                 QStringLiteral("Последний бросок: Инь, Ян, Ян. "
                                "Черты снизу вверх: сплошная, прерванная."));
        const QStringList faces = {"Инь", "Ян", "Ян"};
        const char* coins[] = {"Mon1", "Mon2", "Mon3"};
        const QStringList coinNames = {"Первая монета", "Вторая монета", "Третья монета"};
        for (int i = 0; i < 3; ++i) {
            // The coins are named in order and each describes the face it got in the last throw.
            QAccessibleInterface* coin = accessibleOf(child(casting, coins[i]));
            QCOMPARE(coin->text(QAccessible::Name), coinNames[i]);
            QCOMPARE(coin->text(QAccessible::Description), faces[i]);
        }
        QStringList linesShown;
        for (const QString& name : accessibleChildren(casting)) {
            QAccessibleInterface* line = accessibleOf(findControl(casting, name));
            // Picks children named Image, then a digit 1–6, then 1 or 2; only the visible ones are
            // collected, so hidden slots do not count.
            static const QRegularExpression slot(QStringLiteral("^Image[1-6][12]$"));
            if (slot.match(name).hasMatch() && !line->state().invisible)
                linesShown << line->text(QAccessible::Name);
        }
        // Sorted because the test checks which lines are shown, not their order among the
        // children.
        linesShown.sort();
        QCOMPARE(linesShown,
                 (QStringList{"Вторая черта снизу: прерванная", "Первая черта снизу: сплошная"}));
        // Closing and showing again must reset the button and the coins to their not-thrown texts.
        casting->close();
        casting->show();
        QTRY_VERIFY(casting->isVisible());
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Монеты еще не брошены."));
        QCOMPARE(accessibleOf(child(casting, "Mon1"))->text(QAccessible::Description),
                 QStringLiteral("Не брошена"));
        casting->close();
    }

    // The panel gives the whole interpretation it shows, and the other one
    // once the switch is turned.
    void panelGivesTheInterpretationShown() {
        const QString standard = QStringLiteral(
            "Гром гремит над небом, четыре твердые черты поднимаются снизу и теснят слабые: "
            "время мощи великого. Сила твоя сейчас велика, и это видно всем.");
        const QString commentary = QStringLiteral("Слова да и ю значат «великое» и «иметь».");
        // Only the first line of each interpretation file is replaced, so the rest of the data
        // stays as standardDataFiles gives it.
        QStringList standardLines = interpretationLines(QStringLiteral("Стандарт"));
        QStringList commentaryLines = interpretationLines(QStringLiteral("Орвен"));
        standardLines[0] = standard;
        commentaryLines[0] = commentary;
        DataFiles files = standardDataFiles();
        files["mirvane.dat"] = cp1251Lines(standardLines);
        files["orven.dat"] = cp1251Lines(commentaryLines);
        TestProgram program(files);
        // The test expects a casting with both trigrams set to 1 to show the first line of each
        // file.
        program.state.CurrentCasting.UpperTrigram = 1;
        program.state.CurrentCasting.LowerTrigram = 1;
        // Registered before ShowModal below, because the checks run while that window is shown
        // modally.
        whenModal("TResBox", [&](QWidget* window) {
            // The guard closes the window even when a failed QCOMPARE returns early, so the modal
            // display ends either way.
            const auto close = qScopeGuard([window] { window->close(); });
            QAccessibleInterface* panel = accessibleOf(findControl(window, "SecretPanel"));
            QCOMPARE(panel->role(), QAccessible::StaticText);
            QCOMPARE(panel->text(QAccessible::Description),
                     QStringLiteral("Кликните, чтобы остановить/запустить скроллинг"));
            QVERIFY(panel->textInterface());
            // Offsets 0 to -1 ask the text interface for its whole text. That must equal the
            // panel's name too.
            QCOMPARE(panel->textInterface()->text(0, -1), standard);
            QCOMPARE(panel->text(QAccessible::Name), standard);
            // After the switch is clicked, the same panel must give the commentary instead.
            child<QCheckBox>(window, "ShutBox")->click();
            QCOMPARE(panel->textInterface()->text(0, -1), commentary);
        });
        ResBox->ShowModal();
    }

    // The journal's list gives its rows, newest first.
    void journalRows() {
        TestProgram program;
        // Date and value pairs, oldest first; the list must give them reversed.
        program.setJournal(
            {"01.02.2003  4:05:06", "7", "02.02.2003  4:05:06", "8", "03.02.2003  4:05:06", "9"});
        whenModal("TLogForm", [&](QWidget* window) {
            const auto close = qScopeGuard([window] { window->close(); });
            QAccessibleInterface* list = accessibleOf(findControl(window, "LogsBox"));
            // One list item per date; the values are not rows.
            QCOMPARE(list->childCount(), 3);
            QStringList rows;
            for (int i = 0; i < list->childCount(); ++i) {
                QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
                rows << list->child(i)->text(QAccessible::Name);
            }
            QCOMPARE(rows, (QStringList{"03.02.2003  4:05:06", "02.02.2003  4:05:06",
                                        "01.02.2003  4:05:06"}));
        });
        LogForm->ShowModal();
    }

    // Built directly, without TestProgram. Its two children must come in this order.
    void helpWindow() {
        THelpViewer viewer;
        QAccessibleInterface* window = accessibleOf(&viewer);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Справка — Вирдана"));
        QStringList parts;
        for (int i = 0; i < window->childCount(); ++i)
            parts << window->child(i)->text(QAccessible::Name);
        QCOMPARE(parts, (QStringList{"Разделы справки", "Текст раздела"}));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
