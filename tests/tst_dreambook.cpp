// The dream book: layout, the prefix completion of the subject box, the
// interpretation shown for the selected subject and every way of finding
// none, the day note, the state kept between showings, and the shipped
// interpretation file.
#include "app/mainform.h"
#include "app/program.h"
#include "dreambook/dreamdata.h"
#include "dreambook/prefixcombobox.h"
#include "dreambook/sonunit.h"
#include "platform/desktop.h"
#include "platform/linelist.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// The text of every failed lookup; missing() pairs it with the "error" kind and the "Error"
// caption that the fake message service records.
const QString Missing = QStringLiteral("В соннике отсутствует!");

// Casts the program-wide SonBox pointer to TSonBox so tests can reach interpretations(); these
// tests call it only after a TestProgram has been set up.
TSonBox* son() {
    return static_cast<TSonBox*>(SonBox);
}

// Looks the subject box up by object name on each call, so it follows whichever window SonBox
// currently points to.
PrefixComboBox* subjects() {
    return child<PrefixComboBox>(son(), "SonItemBox");
}

TSpeedButton* sonButton() {
    return child<TSpeedButton>(son(), "SonBtn");
}

// Line i reads "Сон i", so the subject at list index n maps to "Сон n+1", which is how the
// expected boxes are built; the default 782 matches the number of subjects.
QStringList dreamLines(int count = 782) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Сон %1").arg(i);
    return lines;
}

// Replaces only sleep.dat among the standard files, e.g. with dreamLines(781) to get a file one
// line shorter than the subject list.
DataFiles withDreams(const QByteArray& sleep) {
    DataFiles files = standardDataFiles();
    files["sleep.dat"] = sleep;
    return files;
}

// Shows the dream book as the user finds it: active, with the focus in the
// subject box.
void open() {
    son()->show();
    son()->activateWindow();
    // Activation and focus arrive through the event loop, so both are waited for rather than
    // checked at once.
    QTRY_VERIFY(son()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(subjects()));
}

void selectAllText() {
    subjects()->lineEdit()->selectAll();
}

void sendKey(Qt::Key key, const QString& text) {
    // sendEvent delivers each key to the combo box synchronously, so the completion has already
    // run when sendKey returns; both press and release are sent, as a real keyboard would.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(subjects(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(subjects(), &release);
}

// Types the characters one by one into the subject box.
void type(const QString& text) {
    for (const QChar ch : text)
        sendKey(Qt::Key(ch.toUpper().unicode()), QString(ch));
}

void enter() {
    // The text "\r" matches what the Return key produces.
    sendKey(Qt::Key_Return, QStringLiteral("\r"));
}
void backspace() {
    sendKey(Qt::Key_Backspace, QStringLiteral("\b"));
}

QString shownText() {
    return subjects()->lineEdit()->text();
}
QString highlighted() {
    // The highlighted part is the completion the box added after the typed characters.
    return subjects()->lineEdit()->selectedText();
}
int selected() {
    return subjects()->currentIndex();
}

// Chooses a subject in the drop-down list with the mouse.
void choose(int index) {
    PrefixComboBox* box = subjects();
    // The list is opened and waited for, then scrolled so the item lies inside the viewport;
    // otherwise a click at the centre of a far item such as 781 would land outside it.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // The list closing confirms the click was taken as a choice.
    QTRY_VERIFY(!view->isVisible());
}

using Box = FakeMessages::Box;

void compareBoxes(const QList<Box>& actual, const QList<Box>& expected) {
    // Sizes are compared first, so the loop below reads only indices both lists have.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual.at(i).kind, expected.at(i).kind);
        QCOMPARE(actual.at(i).caption, expected.at(i).caption);
        QCOMPARE(actual.at(i).text, expected.at(i).text);
    }
}

Box info(const QString& caption, const QString& text) {
    return Box{QStringLiteral("information"), caption, text};
}

Box missing() {
    return Box{QStringLiteral("error"), QStringLiteral("Error"), Missing};
}

// Closes the next message box as soon as it is shown, modal or not.
void closeBoxWhenShown() {
    // Both objects live on the heap because the lambda outlives this function; they are freed when
    // the lambda finishes. Polling every 10 ms runs inside the modal box's own event loop, which
    // is the only way to reach it while enter() is still blocked.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QMessageBox* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The last visible message box among the top-level windows is the one that gets
            // closed.
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                shown = box;
        }
        // Keeps polling while nothing is shown and fewer than 5000 ms have passed; after that the
        // test fails instead of hanging.
        if (!shown && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (shown)
            shown->accept();
        else
            QTest::qFail("no message box appeared", __FILE__, __LINE__);
    });
    timer->start();
}

QString dataPath(const QString& name) {
    // Built from the VIRDANA_SOURCE_DIR macro, so the shipped data files are read from the source
    // tree.
    return QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + name;
}

} // namespace

class TestDreamBook : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Run after every test: a window left open fails the test and is named in the message.
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void layout() {
        TestProgram program;
        TSonBox* box = son();
        checkWindowFrame(box, "SonBox", QStringLiteral(" Восточный сонник"), QSize(536, 144),
                         QPoint(251, 198), 6);
        // The checks below depend on the window's frame, so they are skipped once the frame checks
        // have failed.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE1));
        QCOMPARE(child<QLabel>(box, "Image1")->geometry(), QRect(0, 0, 536, 144));
        // The background pixmap is one pixel wider than its 536-pixel label; this is checked only
        // when the resource is built in.
        if (QFile::exists(":/art/dream_background.png"))
            QCOMPARE(child<QLabel>(box, "Image1")->pixmap().deviceIndependentSize().toSize(),
                     QSize(537, 144));

        PrefixComboBox* items = child<PrefixComboBox>(box, "SonItemBox");
        QCOMPARE(items->objectName(), QStringLiteral("SonItemBox"));
        QCOMPARE(items->geometry(), QRect(131, 24, 270, 27));
        QCOMPARE(items->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(items->font().pixelSize(), 17);
        QCOMPARE(items->itemHeight(), 19);
        QVERIFY(items->isEditable());
        // There is no completer, so completion comes from PrefixComboBox itself.
        QVERIFY(!items->completer());
        QCOMPARE(items->insertPolicy(), QComboBox::NoInsert);
        // The prompt is shown as text with no subject selected.
        QCOMPARE(items->currentText(), QStringLiteral("Что приснилось?"));
        QCOMPARE(items->currentIndex(), -1);
        QCOMPARE(items->count(), 782);
        QStringList texts;
        for (int i = 0; i < items->count(); ++i)
            texts << items->itemText(i);
        QCOMPARE(texts, DreamSubjectList());

        // Exactly one interpretation is loaded for each of the 782 subjects.
        QCOMPARE(box->interpretations().count(), 782);
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void layoutOfTheButtonsAndTheNote() {
        TestProgram program;
        TSonBox* box = son();
        TSpeedButton* ask = child<TSpeedButton>(box, "SonBtn");
        QCOMPARE(ask->objectName(), QStringLiteral("SonBtn"));
        QCOMPARE(ask->geometry(), QRect(129, 64, 272, 43));
        QCOMPARE(ask->text(), QStringLiteral(" Толкование"));
        QCOMPARE(ask->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(ask->font().pixelSize(), 20);
        QVERIFY(ask->font().bold());
        QCOMPARE(ask->palette().color(QPalette::Active, QPalette::ButtonText),
                 QColor(0x00, 0x80, 0x00));
        QCOMPARE(ask->focusPolicy(), Qt::TabFocus);
        QVERIFY(!ask->isEnabled());
        // Outlined only while the pointer is over it and it is enabled.
        hover(ask, true);
        // The pointer is over the button, but while the button is disabled it is still drawn
        // without edges.
        QCOMPARE(edgesOf(ask), QStringLiteral("none"));
        ask->setEnabled(true);
        QCOMPARE(edgesOf(ask), QStringLiteral("raised"));
        hover(ask, false);
        QCOMPARE(edgesOf(ask), QStringLiteral("none"));
        ask->setEnabled(false);
        // While disabled, the button shows its disabled glyph, which differs from the normal one.
        QCOMPARE(ask->glyphSize(), QSize(32, 32));
        if (QFile::exists(":/art/bamboo_glyph.png") &&
            QFile::exists(":/art/bamboo_glyph_disabled.png")) {
            const QImage normal = ask->glyph().toImage();
            QVERIFY(!normal.isNull());
            QVERIFY(normal != ask->disabledGlyph().toImage());
            QCOMPARE(ask->shownGlyph().toImage(), ask->disabledGlyph().toImage());
        }

        TSpeedButton* help = child<TSpeedButton>(box, "HelpBut");
        QCOMPARE(help->objectName(), QStringLiteral("HelpBut"));
        QCOMPARE(help->geometry(), QRect(462, 64, 47, 43));
        QVERIFY(help->text().isEmpty());
        QCOMPARE(help->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(help->toolTip(), QStringLiteral("Дни по лунному календарю"));
        QCOMPARE(help->focusPolicy(), Qt::TabFocus);
        QCOMPARE(help->glyphSize(), QSize(40, 40));

        QCOMPARE(child<QLabel>(box, "Label1")->objectName(), QStringLiteral("Label1"));
        QCOMPARE(child<QLabel>(box, "Label1")->pos(), QPoint(8, 112));
        QCOMPARE(child<QLabel>(box, "Label1")->text(), QStringLiteral("Сегодня:"));
        QCOMPARE(child<QLabel>(box, "Label1")->font().pixelSize(), 13);
        QVERIFY(child<QLabel>(box, "Label1")->font().underline());
        QCOMPARE(child<QLabel>(box, "Label1")->palette().color(QPalette::WindowText),
                 QColor(0xFF, 0x00, 0x00));
        QVERIFY(!child<QLabel>(box, "Label1")->autoFillBackground());
        QCOMPARE(child<QLabel>(box, "SonLabel")->objectName(), QStringLiteral("SonLabel"));
        QCOMPARE(child<QLabel>(box, "SonLabel")->pos(), QPoint(72, 112));
        QCOMPARE(child<QLabel>(box, "SonLabel")->font().pixelSize(), 13);
        QVERIFY(!child<QLabel>(box, "SonLabel")->font().underline());
        QCOMPARE(child<QLabel>(box, "SonLabel")->palette().color(QPalette::WindowText),
                 QColor(0x00, 0x00, 0xFF));
        QVERIFY(!child<QLabel>(box, "SonLabel")->autoFillBackground());
        QCOMPARE(child<QLabel>(box, "SonLabel")->width(),
                 child<QLabel>(box, "SonLabel")->sizeHint().width());
    }

    void focusAndHelp() {
        TestProgram program;
        // whenModal runs the callback once the window is shown modally, since SonnButtonClick does
        // not return until the window closes.
        whenModal("TSonBox", [&](QWidget* window) {
            QTRY_VERIFY(window->isActiveWindow());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(subjects()));
            // F1 and the help button each ask for a help topic, recorded in order as 6 and then 5.
            QTest::keyClick(window, Qt::Key_F1);
            child<TSpeedButton>(son(), "HelpBut")->click();
            // Escape in the subject box leaves the window open.
            QTest::keyClick(subjects(), Qt::Key_Escape);
            QVERIFY(window->isVisible());
            window->close();
        });
        MainBox->SonnButtonClick();
        QCOMPARE(program.fakes.help.topics, (QList<int>{6, 5}));
        // Closing the window hides it through the animator with the value 800.
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide SonBox 800"});
    }

    void twoLettersAndEnterShowTheFirstLine() {
        TestProgram program;
        open();
        // Two letters are enough to complete to the first subject that begins with them, with the
        // added part highlighted and index 0 selected.
        type("аб");
        QCOMPARE(shownText(), QStringLiteral("абрикос"));
        QCOMPARE(highlighted(), QStringLiteral("рикос"));
        QCOMPARE(selected(), 0);
        QVERIFY(sonButton()->isEnabled());
        enter();
        // The caption comes from the list item ("Абрикос"), not from the typed text shown in
        // lowercase.
        compareBoxes(program.fakes.messages.boxes, {info("Абрикос", "Сон 1")});
        QCOMPARE(program.fakes.cues.played, QStringList{"galaxy.wav"});
        // The box has no owner: a second request opens a further box.
        sonButton()->click();
        compareBoxes(program.fakes.messages.boxes,
                     {info("Абрикос", "Сон 1"), info("Абрикос", "Сон 1")});
        QCOMPARE(program.fakes.cues.played, (QStringList{"galaxy.wav", "galaxy.wav"}));
        QCOMPARE(shownText(), QStringLiteral("абрикос"));
    }

    void completionKeepsTheTypedCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        QTest::newRow("upper case") << "АБ"
                                    << "АБрикос" << 0;
        QTest::newRow("mixed case") << "вЗр"
                                    << "вЗрыв" << 82;
        QTest::newRow("first in list order") << "медаль"
                                             << "медальон" << 395;
        QTest::newRow("ё") << "мё"
                           << "мёд" << 396;
        // е and ё count as different letters: "мед" skips "мёд" (396) and completes to "медальон"
        // (395).
        QTest::newRow("е is not ё") << "мед"
                                    << "медальон" << 395;
        QTest::newRow("blank") << "за "
                               << "за бортом оказаться" << 230;
        QTest::newRow("whole subject") << "ярмарка"
                                       << "ярмарка" << 781;
    }
    void completionKeepsTheTypedCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, index);
        TestProgram program;
        open();
        type(typed);
        QCOMPARE(shownText(), shown);
        // The highlight is exactly the part that was not typed, e.g. "медальон" after "медаль"
        // highlights "он".
        QCOMPARE(highlighted(), shown.mid(typed.size()));
        QCOMPARE(selected(), index);
        enter();
        compareBoxes(program.fakes.messages.boxes,
                     {info(subjects()->itemText(index), QStringLiteral("Сон %1").arg(index + 1))});
    }

    void textThatBeginsNoSubject_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("latin") << "xyz";
        QTest::newRow("ё first") << "ёж";
        QTest::newRow("longer than the subject") << "ярмарки";
        QTest::newRow("subject and more") << "абрикосы";
    }
    void textThatBeginsNoSubject() {
        QFETCH(QString, typed);
        TestProgram program;
        open();
        type(typed);
        QCOMPARE(shownText(), typed);
        QVERIFY(highlighted().isEmpty());
        QCOMPARE(selected(), -1);
        // The button stays enabled for any typed text, and the failure is reported only once the
        // request is made.
        QVERIFY(sonButton()->isEnabled());
        enter();
        compareBoxes(program.fakes.messages.boxes, {missing()});
        QCOMPARE(program.fakes.cues.played, QStringList{"galaxy.wav"});
        QCOMPARE(shownText(), typed);
    }

    void enterOnTheInitialTextFails() {
        TestProgram program;
        open();
        enter();
        compareBoxes(program.fakes.messages.boxes, {missing()});
        QCOMPARE(program.fakes.cues.played, QStringList{"galaxy.wav"});
        // The prompt leaves the button disabled, yet Enter still makes the request and fails.
        QVERIFY(!sonButton()->isEnabled());
        QCOMPARE(shownText(), QStringLiteral("Что приснилось?"));
    }

    // A message box takes the focus away and gives it back: what was typed
    // stays with the caret and highlight where they were, so typing goes on;
    // only the prompt is highlighted whole, so that typing replaces it.
    void messageBoxLeavesTheTypedTextAlone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("highlightedAfter");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("interpretation") << "ко"
                                        << "вер"
                                        << "л"
                                        << "колбасу видеть или есть";
        // No subject begins with "кщ", so nothing is highlighted and the next letter is added
        // after the caret.
        QTest::newRow("no subject") << "кщ"
                                    << ""
                                    << "а"
                                    << "кща";
        // Only the prompt comes back highlighted whole, so "аб" replaces it and completes to
        // "абрикос".
        QTest::newRow("prompt") << ""
                                << "Что приснилось?"
                                << "аб"
                                << "абрикос";
    }
    void messageBoxLeavesTheTypedTextAlone() {
        QFETCH(QString, typed);
        QFETCH(QString, highlightedAfter);
        QFETCH(QString, next);
        QFETCH(QString, shownAfter);
        // Real message boxes are used, so each one is a modal window that takes the focus away
        // from the dream book.
        QtMessageBoxes boxes;
        TestProgram program(standardDataFiles(),
                            [&](FakeServices& f) { f.services.messages = &boxes; });
        open();
        QCOMPARE(highlighted(), QStringLiteral("Что приснилось?"));
        type(typed);
        // Set up before Enter, because Enter blocks until the box is closed.
        closeBoxWhenShown();
        enter();
        // The window system gives the window its activation back.
        son()->activateWindow();
        QTRY_VERIFY(son()->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(subjects()));
        QCOMPARE(highlighted(), highlightedAfter);
        type(next);
        QCOMPARE(shownText(), shownAfter);
        son()->close();
    }

    void backspaceClearsTheSelection() {
        TestProgram program;
        open();
        type("аб");
        // The first Backspace removes only the highlighted completion: "абрикос" with "рикос"
        // highlighted becomes "аб", and nothing is selected.
        backspace();
        QCOMPARE(shownText(), QStringLiteral("аб"));
        QVERIFY(highlighted().isEmpty());
        QCOMPARE(selected(), -1);
        enter();
        // Typing again completes again, now highlighting only "икос".
        type("р");
        QCOMPARE(shownText(), QStringLiteral("абрикос"));
        QCOMPARE(highlighted(), QStringLiteral("икос"));
        QCOMPARE(selected(), 0);
        // Without a highlight Backspace removes the last character.
        type("икос");
        QVERIFY(highlighted().isEmpty());
        QCOMPARE(selected(), 0);
        backspace();
        QCOMPARE(shownText(), QStringLiteral("абрико"));
        QCOMPARE(selected(), -1);
        // A text equal to a subject selects nothing until a character is
        // typed, not even when the box loses the focus.
        selectAllText();
        type("Ад");
        QCOMPARE(selected(), 4);
        type("а");
        QCOMPARE(selected(), -1);
        // Typing "Ад" selects subject 4; "Ада" deselects it; Backspace restores "Ад" but leaves
        // the index at -1, so Enter here gives the second missing box, after the first from the
        // "аб" request.
        backspace();
        QCOMPARE(shownText(), QStringLiteral("Ад"));
        QCOMPARE(selected(), -1);
        subjects()->clearFocus();
        QCOMPARE(selected(), -1);
        QCOMPARE(shownText(), QStringLiteral("Ад"));
        enter();
        compareBoxes(program.fakes.messages.boxes, {missing(), missing()});
    }

    void choosingFromTheList_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("Абрикос") << 0;
        QTest::newRow("Мёд") << 396;
        QTest::newRow("Флаг") << 707;
        QTest::newRow("Ярмарка") << 781;
    }
    void choosingFromTheList() {
        QFETCH(int, index);
        TestProgram program;
        open();
        // Text that starts no subject is typed first, so choosing from the list has to replace it.
        type("xyz");
        choose(index);
        QCOMPARE(selected(), index);
        // The shown text becomes the subject's own text.
        QCOMPARE(shownText(), QString::fromUtf8(DreamSubjects[index]));
        QVERIFY(sonButton()->isEnabled());
        sonButton()->click();
        compareBoxes(program.fakes.messages.boxes, {info(QString::fromUtf8(DreamSubjects[index]),
                                                         QStringLiteral("Сон %1").arg(index + 1))});
        son()->close();
    }

    void choosingAloneEnablesTheButton() {
        TestProgram program;
        open();
        choose(781);
        // Choosing with the mouse alone enables the button, which starts disabled at the prompt.
        QVERIFY(sonButton()->isEnabled());
        sonButton()->click();
        compareBoxes(program.fakes.messages.boxes, {info("Ярмарка", "Сон 782")});
        son()->close();
    }

    void shortFileLeavesTheLastSubjectWithoutLine() {
        // With only 781 lines, "Ярмарка" (index 781) has no line and fails, while "Яхта" (index
        // 780) still gets "Сон 781".
        TestProgram program(withDreams(cp1251Lines(dreamLines(781))));
        open();
        QCOMPARE(son()->interpretations().count(), 781);
        type("ярм");
        enter();
        selectAllText();
        type("яхт");
        enter();
        selectAllText();
        type("аб");
        enter();
        compareBoxes(program.fakes.messages.boxes,
                     {missing(), info("Яхта", "Сон 781"), info("Абрикос", "Сон 1")});
    }

    void emptyLineIsAnEmptyInterpretation() {
        QStringList lines = dreamLines();
        lines[0].clear();
        lines[1].clear();
        TestProgram program(withDreams(cp1251Lines(lines)));
        open();
        type("аб");
        enter();
        compareBoxes(program.fakes.messages.boxes, {info("Абрикос", "")});
    }

    void longLineIsCutTo220Characters_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        QTest::newRow("219") << 219 << 219;
        QTest::newRow("220") << 220 << 220;
        QTest::newRow("221") << 221 << 220;
        QTest::newRow("1000") << 1000 << 220;
    }
    void longLineIsCutTo220Characters() {
        QFETCH(int, length);
        QFETCH(int, shown);
        QString line;
        for (int i = 0; i < length; ++i)
            line += QChar(u'а' + i % 32);
        QStringList lines = dreamLines();
        lines[781] = line;
        TestProgram program(withDreams(cp1251Lines(lines)));
        open();
        type("ярм");
        enter();
        // Lines of 221 and 1000 characters are shown as their first 220 characters; 219 and 220
        // are shown whole.
        compareBoxes(program.fakes.messages.boxes, {info("Ярмарка", line.left(shown))});
    }

    void noteOfTheDay_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("note");
        QTest::newRow("1st") << QDate(2004, 3, 1) << "сны ведут к семейным неприятностям!";
        QTest::newRow("9th") << QDate(2004, 3, 9)
                             << "сны бессысленны, бесцветны и никакого значения не имеют!";
        QTest::newRow("31st") << QDate(2004, 1, 31) << "сны ведут к прибыли и обновкам!";
    }
    void noteOfTheDay() {
        QFETCH(QDate, date);
        QFETCH(QString, note);
        // The fake clock's date is set before the windows are built; the note depends only on the
        // day of the month, as the January 31 row shows.
        TestProgram program(standardDataFiles(), [&](FakeServices& f) { f.clock.date = date; });
        QCOMPARE(child<QLabel>(son(), "SonLabel")->text(), note);
        QCOMPARE(child<QLabel>(son(), "SonLabel")->width(),
                 child<QLabel>(son(), "SonLabel")->sizeHint().width());
        // The note is worked out once, when the window is created.
        program.fakes.clock.date = date.addDays(1);
        whenModal("TSonBox", [](QWidget* window) { window->close(); });
        MainBox->SonnButtonClick();
        QCOMPARE(child<QLabel>(son(), "SonLabel")->text(), note);
    }

    void missingFileIsReportedOnceAndEveryRequestFails() {
        DataFiles files = standardDataFiles();
        files.remove("sleep.dat");
        TestProgram program(files);
        open();
        // The missing file is reported once, when the program starts, as an error box with the
        // full path and a closing full stop added.
        compareBoxes(program.fakes.messages.boxes,
                     {Box{"errorBox", "Вирдана",
                          QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                              .arg(program.path("sleep.dat"))}});
        // Without the file the note is left empty and no interpretations are loaded.
        QVERIFY(child<QLabel>(son(), "SonLabel")->text().isEmpty());
        QCOMPARE(child<QLabel>(son(), "Label1")->text(), QStringLiteral("Сегодня:"));
        QCOMPARE(son()->interpretations().count(), 0);
        program.fakes.messages.boxes.clear();
        type("аб");
        enter();
        selectAllText();
        type("ярмарка");
        sonButton()->click();
        // Each request fails afterwards, even for a whole subject typed exactly, and adds no
        // further file error.
        compareBoxes(program.fakes.messages.boxes, {missing(), missing()});
    }

    void stateIsKeptBetweenShowings() {
        TestProgram program;
        whenModal("TSonBox", [&](QWidget* window) {
            QTRY_VERIFY(window->isActiveWindow());
            // postUserKey posts the keys through the event loop, so the completed "яхта" is waited
            // for.
            postUserKey(window, Qt::Key(u'Я'), "я");
            postUserKey(window, Qt::Key(u'Х'), "х");
            QTRY_COMPARE(shownText(), QStringLiteral("яхта"));
            window->close();
        });
        MainBox->SonnButtonClick();
        QVERIFY(!son()->isVisible());
        whenModal("TSonBox", [&](QWidget* window) {
            // The second showing finds the text, the selection (index 780) and the enabled button
            // as they were left.
            QCOMPARE(shownText(), QStringLiteral("яхта"));
            QCOMPARE(selected(), 780);
            QVERIFY(sonButton()->isEnabled());
            postUserKey(window, Qt::Key_Return, "\r");
            QTRY_COMPARE(program.fakes.messages.boxes.size(), 1);
            window->close();
        });
        MainBox->SonnButtonClick();
        compareBoxes(program.fakes.messages.boxes, {info("Яхта", "Сон 781")});
        // Each of the two closings hides the window through the animator.
        QCOMPARE(program.fakes.animator.calls, (QStringList{"hide SonBox 800", "hide SonBox 800"}));
    }

    void noCueWhileTheSoundIsOff() {
        TestProgram program;
        open();
        // Unchecking the main window's music box turns off the cue, but the interpretation is
        // still shown.
        child<QCheckBox>(MainBox, "MusBox")->setChecked(false);
        type("аб");
        enter();
        QVERIFY(program.fakes.cues.played.isEmpty());
        compareBoxes(program.fakes.messages.boxes, {info("Абрикос", "Сон 1")});
    }

    void shippedInterpretations() {
        LineList list;
        list.loadFromFile(dataPath("sleep.dat"));
        // The shipped file must hold 782 distinct, non-blank lines of at most 220 characters, so
        // none of them is cut when shown.
        QCOMPARE(list.count(), 782);
        QSet<QString> distinct;
        for (int i = 0; i < list.count(); ++i) {
            const QString& line = list.at(i);
            const QString where = QStringLiteral("line %1").arg(i + 1);
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(line.size() <= 220, qPrintable(where));
            distinct.insert(line);
        }
        QCOMPARE(distinct.size(), 782);

        QFile source(dataPath("src/sleep.txt"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The UTF-8 source is split on LF, and the empty entry left by its final newline is
        // dropped before comparing.
        QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QCOMPARE(list.toStringList(), lines);
    }

    void shippedInterpretationsInTheWindow() {
        QFile shipped(dataPath("sleep.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The shipped bytes are loaded into the window, and the expected texts come from a
        // separate LineList reading of the same file.
        TestProgram program(withDreams(shipped.readAll()));
        open();
        LineList list;
        list.loadFromFile(dataPath("sleep.dat"));
        type("аб");
        enter();
        selectAllText();
        type("ярм");
        enter();
        compareBoxes(program.fakes.messages.boxes,
                     {info("Абрикос", list.at(0)), info("Ярмарка", list.at(781))});
    }

    // The window alone, with the sound switch it reads: it loads its file
    // from the current directory and its cue follows the switch.
    void worksOnItsOwn() {
        TestFolder folder;
        // Built directly with the folder's services and sound switch, without a TestProgram.
        TSonBox box(folder.fakes.services, folder.state.Sound, nullptr);
        QCOMPARE(box.interpretations().count(), 782);
        auto* subjects = child<PrefixComboBox>(&box, "SonItemBox");
        // Index 1 selects the second subject, so both clicks show "Сон 2".
        subjects->setCurrentIndex(1);
        child<TSpeedButton>(&box, "SonBtn")->click();
        folder.state.Sound.setOn(false);
        child<TSpeedButton>(&box, "SonBtn")->click();
        // Only the first click, made while the switch was on, plays the cue.
        QCOMPARE(folder.fakes.cues.played, QStringList{"galaxy.wav"});
        QCOMPARE(folder.fakes.messages.texts(), (QStringList{"Сон 2", "Сон 2"}));
    }

    void shot() {
        TestProgram program(standardDataFiles(),
                            [](FakeServices& f) { f.clock.date = QDate(2004, 3, 10); });
        son()->show();
        QTRY_VERIFY(son()->isVisible());
        saveShot(son(), "dreambook");
        type("аб");
        saveShot(son(), "dreambook_typed");
        hover(sonButton(), true);
        saveShot(son(), "dreambook_hovered");
        hover(sonButton(), false);
        hover(child<TSpeedButton>(son(), "HelpBut"), true);
        saveShot(son(), "dreambook_help_hovered");
        hover(child<TSpeedButton>(son(), "HelpBut"), false);
        son()->close();
    }
};

QTEST_MAIN(TestDreamBook)
#include "tst_dreambook.moc"
