// The journal window on the real widgets: its layout, the rows rebuilt at every
// showing newest first, selection by mouse and arrow keys, the entry shown last
// kept over a reopening, each failure with its message and window state, and
// journals longer than the list can hold.
#include "app/mainform.h"
#include "app/program.h"
#include "divination/hexagram.h"
#include "journal/journalrows.h"
#include "journal/logunit.h"
#include "platform/linelist.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QTextEdit>

namespace {

// Exercises the journal form through small helpers that read its widgets by object name: the rows
// from the LogsBox list model, the selection, and the three widgets that show an entry, gathered
// into a Shown record. JournalWindow builds a test folder with loaded state and its own TLogForm,
// and browse shows that form modally, running the checks from the whenModal hook and closing it.
// Each test seeds the journal with setJournal or LogBox.append before a showing. Expected entries
// come from entryOf, which mirrors the interpretation lines of the standard test data. cleanup
// then demands that no window stays open.
const QColor Green(0x00, 0x80, 0x00);
const QColor Cream(0xEF, 0xF3, 0xDB);

// Returns the program-wide LogForm, so it is only meaningful once a TestProgram has created the
// windows.
TLogForm* journalWindow() {
    return static_cast<TLogForm*>(LogForm);
}

// The journal window alone, on a test folder with the interpretations and
// the journal loaded.
struct JournalWindow : TestFolder {
    // Loads the state before the form member below is built, since that form takes references into
    // state.Texts and state.LogBox.
    explicit JournalWindow(const DataFiles& files = standardDataFiles()) : TestFolder(files) {
        loadState();
    }
    TLogForm form{fakes.services, state.Texts, state.LogBox, nullptr};

    // Shows the journal modally, runs `act` on it and closes it again.
    void browse(const std::function<void(TLogForm*)>& act) {
        // The hook must be armed before ShowModal, because ShowModal blocks until the window
        // closes; the window is closed from inside the hook so that ShowModal returns.
        whenModal("TLogForm", [&](QWidget* window) {
            act(static_cast<TLogForm*>(window));
            window->close();
        });
        form.ShowModal();
    }
};

QListView* listOf(const TLogForm* form) {
    return child<QListView>(form, "LogsBox");
}

int rowCount(const TLogForm* form) {
    return listOf(form)->model()->rowCount();
}

QModelIndex rowIndex(const TLogForm* form, int row) {
    return listOf(form)->model()->index(row, 0);
}

QString rowText(const TLogForm* form, int row) {
    return rowIndex(form, row).data().toString();
}

QStringList rowTexts(const TLogForm* form) {
    QStringList texts;
    for (int row = 0; row < rowCount(form); ++row)
        texts << rowText(form, row);
    return texts;
}

int selectedRow(const TLogForm* form) {
    // Under single selection there is at most one selected index; -1 means nothing is selected.
    const QModelIndexList chosen = listOf(form)->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

int currentRow(const TLogForm* form) {
    return listOf(form)->currentIndex().row();
}

void clickRow(TLogForm* form, int row) {
    const QModelIndex index = rowIndex(form, row);
    // Scrolling first keeps the row's visual rectangle inside the viewport; on long lists an
    // unscrolled row lies outside it and the click would miss.
    listOf(form)->scrollTo(index);
    QTest::mouseClick(listOf(form)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      listOf(form)->visualRect(index).center());
}

// What the window shows of the entry selected last.
struct Shown {
    QString name;
    QString standard;
    QString commentary;
    bool operator==(const Shown&) const = default;
};

// Reads the name label and both memos as the user sees them; an untouched form gives three empty
// strings, equal to Shown{}.
Shown shown(const TLogForm* form) {
    return {child<QLabel>(form, "Label3")->text(),
            child<QTextEdit>(form, "Res1Memo")->toPlainText(),
            child<QTextEdit>(form, "Res2Memo")->toPlainText()};
}

// Builds the expected entry for number h from the test data's interpretation lines, e.g.
// entryOf(7) is the name of 7, "Стандарт 7" and "Орвен 7".
Shown entryOf(int h) {
    return {HexagramName(h), QStringLiteral("Стандарт %1").arg(h),
            QStringLiteral("Орвен %1").arg(h)};
}

// Found by QCOMPARE for Shown values, so a failed comparison prints the three fields joined by " |
// ".
char* toString(const Shown& s) {
    return QTest::toString(QStringList{s.name, s.standard, s.commentary}.join(" | "));
}

// Pads the day to two digits, so stamp(3) starts with "03." while stamp(20) starts with "20.".
QString stamp(int day) {
    return QStringLiteral("%1.03.2004  9:05:07").arg(day, 2, 10, QChar('0'));
}

// A journal of whole entries with the given number lines, oldest first.
QStringList journalOf(const QStringList& numbers) {
    // Each entry takes two lines, stamp then number, so journalOf({"5", "6", "7"}) gives six lines
    // with days 1 to 3.
    QStringList lines;
    for (int k = 0; k < numbers.size(); ++k)
        lines << stamp(k + 1) << numbers.at(k);
    return lines;
}

QByteArray sourceFile(const char* path) {
    QFile file(QStringLiteral(VIRDANA_SOURCE_DIR "/") + QString::fromLatin1(path));
    // An unreadable source file gives an empty array, which the caller then uses as the data
    // file's contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and fails, naming the window, if any window is still open.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void layout() {
        TestProgram program;
        TLogForm* form = journalWindow();
        checkWindowFrame(form, "LogForm", QStringLiteral(" Журнал гаданий"), QSize(520, 513),
                         QPoint(248, 107), 3);
        // Stops once the frame check has failed, so the widget checks below do not stack further
        // failures on a form that is already wrong.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form->palette().color(QPalette::Window), Cream);
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form->font().pixelSize(), 11);

        QCOMPARE(child<QFrame>(form, "Bevel1")->geometry(), QRect(16, 8, 153, 121));
        QCOMPARE(child<QLabel>(form, "Label1")->pos(), QPoint(24, 10));
        QCOMPARE(child<QLabel>(form, "Label1")->text(), QStringLiteral("Дата:"));
        QCOMPARE(child<QLabel>(form, "Label2")->pos(), QPoint(88, 10));
        QCOMPARE(child<QLabel>(form, "Label2")->text(), QStringLiteral("Время:"));
        for (QLabel* heading : {child<QLabel>(form, "Label1"), child<QLabel>(form, "Label2")}) {
            QCOMPARE(heading->palette().color(QPalette::WindowText), Green);
            QCOMPARE(heading->font().pixelSize(), 11);
        }
        QCOMPARE(listOf(form)->geometry(), QRect(24, 26, 137, 97));
        QCOMPARE(listOf(form)->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(listOf(form)->frameShape(), QFrame::Box);
        QCOMPARE(listOf(form)->frameShadow(), QFrame::Sunken);
        QCOMPARE(listOf(form)->palette().color(QPalette::Base), Cream);

        QCOMPARE(child<QLabel>(form, "Label3")->pos(), QPoint(192, 56));
        QVERIFY(child<QLabel>(form, "Label3")->text().isEmpty());
        QCOMPARE(child<QLabel>(form, "Label3")->font().family(), QStringLiteral("Arkhive"));
        QCOMPARE(child<QLabel>(form, "Label3")->font().pixelSize(), 20);
        QVERIFY(child<QLabel>(form, "Label3")->font().bold());
        QVERIFY(child<QLabel>(form, "Label3")->font().underline());
        QCOMPARE(child<QLabel>(form, "Label3")->palette().color(QPalette::WindowText), Green);
        QCOMPARE(child<QLabel>(form, "Image1")->geometry(), QRect(432, 8, 81, 81));
        QVERIFY(!child<QLabel>(form, "Image1")->autoFillBackground());

        QCOMPARE(child<QGroupBox>(form, "GroupBox1")->geometry(), QRect(6, 138, 509, 158));
        QCOMPARE(child<QGroupBox>(form, "GroupBox1")->title(),
                 QStringLiteral(" Стандартное толкование: "));
        QCOMPARE(child<QGroupBox>(form, "GroupBox2")->geometry(), QRect(6, 305, 509, 205));
        QCOMPARE(child<QGroupBox>(form, "GroupBox2")->title(),
                 QStringLiteral(" Толкование по Орвену: "));
        for (QGroupBox* group :
             {child<QGroupBox>(form, "GroupBox1"), child<QGroupBox>(form, "GroupBox2")}) {
            QCOMPARE(group->palette().color(QPalette::WindowText), Green);
            QCOMPARE(group->font().pixelSize(), 11);
        }
        QCOMPARE(child<QTextEdit>(form, "Res1Memo")->geometry(), QRect(12, 153, 497, 137));
        QCOMPARE(child<QTextEdit>(form, "Res2Memo")->geometry(), QRect(12, 320, 497, 183));
        for (QTextEdit* memo :
             {child<QTextEdit>(form, "Res1Memo"), child<QTextEdit>(form, "Res2Memo")}) {
            QVERIFY(memo->isReadOnly());
            QVERIFY(memo->toPlainText().isEmpty());
            QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(memo->frameShape(), QFrame::NoFrame);
            QCOMPARE(memo->palette().color(QPalette::Base), Cream);
        }
    }

    void showingFocusesListAndClosesOnlyByTitleBar() {
        JournalWindow program;
        program.browse([&](TLogForm* form) {
            QTRY_COMPARE(QApplication::focusWidget(), listOf(form));
            // Neither Escape nor Return may close the window; only the close done by browse, like
            // the title bar, ends the showing.
            QTest::keyClick(listOf(form), Qt::Key_Escape);
            QTest::keyClick(listOf(form), Qt::Key_Return);
            QVERIFY(form->isVisible());
            QTest::keyClick(listOf(form), Qt::Key_F1);
            QCOMPARE(program.fakes.help.topics, QList<int>{3});
        });
        // The single hide call shows that closing goes through the animator exactly once and not
        // through either key.
        QCOMPARE(program.fakes.animator.calls, QStringList{"hide LogForm 800"});
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // The rows for every journal length up to seven lines; lines are named
    // after their index.
    void rowsFollowTheLineCount_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("0") << 0 << QStringList{};
        // A single line holds no whole entry, so it gives no row; from two lines on, rows show
        // every other line from the top pair downwards, e.g. three lines give "L2" then "L0".
        QTest::newRow("1") << 1 << QStringList{};
        QTest::newRow("2") << 2 << QStringList{"L0"};
        QTest::newRow("3") << 3 << QStringList{"L2", "L0"};
        QTest::newRow("4") << 4 << QStringList{"L2", "L0"};
        QTest::newRow("5") << 5 << QStringList{"L2", "L0"};
        QTest::newRow("6") << 6 << QStringList{"L4", "L2", "L0"};
        QTest::newRow("7") << 7 << QStringList{"L6", "L4", "L2", "L0"};
    }
    // Lines are named after their index, so each expected row text names the line it was taken
    // from.
    void rowsFollowTheLineCount() {
        QFETCH(int, lineCount);
        QFETCH(QStringList, rows);
        JournalWindow program;
        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines << QStringLiteral("L%1").arg(i);
        program.setJournal(lines);
        program.browse([&](TLogForm* form) {
            QCOMPARE(rowTexts(form), rows);
            QCOMPARE(selectedRow(form), -1);
            QCOMPARE(currentRow(form), -1);
            // Only checked when there is a row, since visualRect of an invalid index is empty.
            if (!rows.isEmpty())
                QCOMPARE(listOf(form)->visualRect(rowIndex(form, 0)).height(), 13);
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void castingsAreBrowsedNewestFirst() {
        TestProgram program;
        program.state.LogBox.append(QStringLiteral("21.03.2004  9:05:07"), QStringLiteral("11"));
        program.state.LogBox.append(QStringLiteral("22.03.2004  10:00:00"), QStringLiteral("64"));
        program.state.LogBox.append(QStringLiteral("23.03.2004  1:02:03"), QStringLiteral("1"));
        whenModal("TLogForm", [&](QWidget* window) {
            auto* form = static_cast<TLogForm*>(window);
            QCOMPARE(rowTexts(form), (QStringList{"23.03.2004  1:02:03", "22.03.2004  10:00:00",
                                                  "21.03.2004  9:05:07"}));
            // Nothing is shown until a row is picked, because opening selects no row.
            QCOMPARE(shown(form), Shown{});
            clickRow(form, 1);
            QCOMPARE(selectedRow(form), 1);
            QCOMPARE(shown(form), entryOf(64));
            clickRow(form, 2);
            QCOMPARE(shown(form), entryOf(11));
            clickRow(form, 0);
            QCOMPARE(shown(form), entryOf(1));
            // The name label is resized to fit each new name, so its size matches its size hint.
            QCOMPARE(child<QLabel>(form, "Label3")->size(),
                     child<QLabel>(form, "Label3")->sizeHint());
            window->close();
        });
        // Opens the journal through the main window's button rather than through ShowModal,
        // covering the real path to it.
        child<TSpeedButton>(MainBox, "LogButton")->click();
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void arrowKeysSelectLikeClicks() {
        JournalWindow program;
        program.setJournal(journalOf({"5", "6", "7"}));
        program.browse([&](TLogForm* form) {
            // With no current row, the first Down selects the top row, the newest entry, number 7.
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QCOMPARE(selectedRow(form), 0);
            QCOMPARE(shown(form), entryOf(7));
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QCOMPARE(selectedRow(form), 2);
            QCOMPARE(shown(form), entryOf(5));
            QTest::keyClick(listOf(form), Qt::Key_Up);
            QCOMPARE(shown(form), entryOf(6));
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void reopeningRebuildsRowsAndKeepsTheEntryShown() {
        JournalWindow program;
        program.setJournal(journalOf({"5", "6", "7"}));
        // Clicking row 2 picks the oldest entry, number 5, which must still be shown at the next
        // showing.
        program.browse([&](TLogForm* form) { clickRow(form, 2); });
        program.state.LogBox.append(stamp(9), QStringLiteral("8"));
        program.browse([&](TLogForm* form) {
            QCOMPARE(rowTexts(form), (QStringList{stamp(9), stamp(3), stamp(2), stamp(1)}));
            // The rebuilt rows come with no selection and no current row even though row 2 was
            // picked before.
            QCOMPARE(selectedRow(form), -1);
            QCOMPARE(currentRow(form), -1);
            QCOMPARE(shown(form), entryOf(5));
            // The first arrow key then selects the top row, the new casting.
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QCOMPARE(shown(form), entryOf(8));
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // Between showings the rows follow whatever happened to the journal.
    void rowsFollowTheJournalBetweenShowings_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList three = journalOf({"5", "6", "7"});
        QStringList odd;
        for (int i = 0; i < 5; ++i)
            odd << QStringLiteral("L%1").arg(i);
        QStringList other = three;
        other[2] = stamp(20);
        QTest::newRow("nothing new") << three << three;
        QTest::newRow("a casting added") << three << (three + QStringList{stamp(9), "8"});
        QTest::newRow("odd line count") << odd << (odd + QStringList{"L5", "L6"});
        QTest::newRow("a line changed") << three << other;
        QTest::newRow("shorter") << three << three.mid(0, 2);
        QTest::newRow("emptied") << three << QStringList{};
    }
    void rowsFollowTheJournalBetweenShowings() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        JournalWindow program;
        program.setJournal(before);
        // Selects the top row of this showing, without reading its entry.
        program.browse([&](TLogForm* form) {
            // Blocking the selection model's signals sets a current row without reading an entry,
            // so the second showing has to clear that current row itself.
            const QSignalBlocker quiet(listOf(form)->selectionModel());
            listOf(form)->setCurrentIndex(rowIndex(form, 0));
        });
        // When the new journal only extends the old one, the extra pairs go through LogBox.append
        // as a casting would; any other change replaces the whole journal.
        if (after.size() > before.size() && after.mid(0, before.size()) == before) {
            for (qsizetype i = before.size(); i + 1 < after.size(); i += 2)
                program.state.LogBox.append(after.at(i), after.at(i + 1));
        } else {
            program.setJournal(after);
        }
        const LineList journal(after);
        // The expected rows come from the same row mapping the form uses, so every data row is
        // checked against the rule and not against a hand list.
        const QStringList expected = journalRowTexts(journal, journalRows(journal.count()));
        program.browse([&](TLogForm* form) {
            QCOMPARE(rowTexts(form), expected);
            QCOMPARE(selectedRow(form), -1);
            QCOMPARE(currentRow(form), -1);
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // The list scrolled to its oldest rows and closed opens again at the top,
    // with the newest casting in sight.
    void reopeningShowsTheNewestRow() {
        JournalWindow program;
        QStringList numbers;
        for (int k = 1; k <= 20; ++k)
            numbers << QString::number(k);
        program.setJournal(journalOf(numbers));
        program.browse([&](TLogForm* form) {
            // Down selects row 0 and End then moves to the last row, 19, scrolling the list away
            // from the top.
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QTest::keyClick(listOf(form), Qt::Key_End);
            QCOMPARE(selectedRow(form), 19);
            // Scrolling may settle after the key event, so the check waits for the scroll bar to
            // move.
            QTRY_VERIFY(listOf(form)->verticalScrollBar()->value() > 0);
        });
        program.state.LogBox.append(stamp(21), QStringLiteral("21"));
        program.browse([&](TLogForm* form) {
            QListView* list = listOf(form);
            QCOMPARE(rowText(form, 0), stamp(21));
            // A scroll value of 0 and a fully visible top row show that the reopened list starts
            // at the newest casting.
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            QVERIFY(list->viewport()->rect().contains(list->visualRect(rowIndex(form, 0))));
        });
    }

    // Every name stands whole between its place and the picture, above the
    // interpretations, in the designed face; a short one keeps its designed
    // size on one line.
    void everyNameStandsClearOfThePicture() {
        JournalWindow program;
        QStringList numbers;
        // Numbers are added from 64 down to 1, oldest first, so row h - 1 holds number h.
        for (int h = 64; h >= 1; --h)
            numbers << QString::number(h);
        program.setJournal(journalOf(numbers));
        program.browse([&](TLogForm* form) {
            QLabel* name = child<QLabel>(form, "Label3");
            const int picture = child<QLabel>(form, "Image1")->x();
            const int interpretations = child<QGroupBox>(form, "GroupBox1")->y();
            for (int h = 1; h <= 64; ++h) {
                clickRow(form, h - 1);
                const QString where = HexagramName(h);
                QCOMPARE(name->text(), HexagramName(h));
                QCOMPARE(name->pos(), QPoint(192, 56));
                QCOMPARE(name->font().family(), QStringLiteral("Arkhive"));
                QVERIFY(name->font().bold() && name->font().underline());
                QVERIFY2(name->font().pixelSize() >= 16, qPrintable(where));
                QVERIFY2(name->geometry().right() < picture, qPrintable(where));
                QVERIFY2(name->geometry().bottom() < interpretations, qPrintable(where));
                // Measures the text with the label's own wrap mode and alignment; the box must
                // hold the whole bounding rectangle for each of the 64 names.
                const int flags = (name->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                                  int(name->alignment());
                const QRect box(QPoint(), name->size());
                const QRect needed =
                    QFontMetrics(name->font()).boundingRect(box, flags, name->text());
                QVERIFY2(box.contains(needed), qPrintable(where));
            }
            // Row 0 holds number 1; going back to it must restore the 20-pixel face on one line
            // after any smaller size used for longer names.
            clickRow(form, 0);
            QCOMPARE(name->font().pixelSize(), 20);
            QVERIFY(!name->wordWrap());
            QCOMPARE(name->size(), name->sizeHint());
        });
    }

    // A row that cannot be read: the error box with its text, the window still
    // open and the entry shown before still in place.
    void unreadableRowsChangeNothing_data() {
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<int>("goodRow");
        QTest::addColumn<int>("badRow");
        QTest::addColumn<QString>("message");
        const QString notInteger = QStringLiteral("'%1' is not a valid integer value.");
        // In journalOf({"abc", "11"}) the newest row 0 reads "11" and row 1 reads "abc", so row 0
        // is the good one.
        QTest::newRow("letters") << journalOf({"abc", "11"}) << 0 << 1 << notInteger.arg("abc");
        QTest::newRow("stamp in place of number")
            << (QStringList{stamp(1), stamp(2), "11", "12"}) << 0 << 1 << notInteger.arg(stamp(2));
        QTest::newRow("zero") << journalOf({"0", "11"}) << 0 << 1 << notInteger.arg("0");
        // Here the bad number is the newest, so the roles swap: row 0 fails and row 1 reads 11.
        QTest::newRow("65") << journalOf({"11", "65"}) << 1 << 0 << notInteger.arg("65");
        QTest::newRow("negative") << journalOf({"11", "-3"}) << 1 << 0 << notInteger.arg("-3");
        QTest::newRow("unpaired top row of 3 lines")
            << (QStringList{stamp(1), "11", stamp(2)}) << 1 << 0
            << QStringLiteral("List index out of bounds (3)");
        QTest::newRow("unpaired top row of 7 lines")
            << (journalOf({"11", "12", "13"}) << stamp(4)) << 2 << 0
            << QStringLiteral("List index out of bounds (7)");
    }
    void unreadableRowsChangeNothing() {
        QFETCH(QStringList, journal);
        QFETCH(int, goodRow);
        QFETCH(int, badRow);
        QFETCH(QString, message);
        JournalWindow program;
        program.setJournal(journal);
        program.browse([&](TLogForm* form) {
            clickRow(form, goodRow);
            const Shown before = shown(form);
            // A good entry must be on screen first, so that a failed read is seen to leave it
            // unchanged.
            QVERIFY(!before.name.isEmpty());
            QVERIFY(program.fakes.messages.boxes.isEmpty());
            clickRow(form, badRow);
            QCOMPARE(program.fakes.messages.texts(), QStringList{message});
            QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
            QCOMPARE(shown(form), before);
            QVERIFY(form->isVisible());
            // The other rows still work.
            clickRow(form, goodRow);
            // Clicking the good row again reads the same entry, so the display stays the same and
            // no further box appears.
            QCOMPARE(shown(form), before);
            QCOMPARE(program.fakes.messages.boxes.size(), 1);
        });
    }

    void blanksAroundTheNumberAreAccepted() {
        JournalWindow program;
        // The number line carries a blank on each side and must still read as 12.
        program.setJournal(journalOf({" 12 "}));
        program.browse([&](TLogForm* form) { clickRow(form, 0); });
        // Reads the form after the showing has ended, so the entry stays in the widgets once the
        // window is closed.
        QCOMPARE(shown(&program.form), entryOf(12));
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // An interpretation list too short for the number: the name is shown and
    // the memos are emptied before the failing read.
    void shortInterpretationList_data() {
        QTest::addColumn<bool>("standardShort");
        QTest::addColumn<QString>("standard");
        QTest::newRow("standard list short") << true << QString();
        QTest::newRow("commentary list short") << false << QStringLiteral("Стандарт 20");
    }
    void shortInterpretationList() {
        QFETCH(bool, standardShort);
        QFETCH(QString, standard);
        JournalWindow program;
        program.setJournal(journalOf({"20", "3"}));
        // Cuts one interpretation list to 19 lines, so number 20 needs index 19 and fails while
        // number 3 still reads.
        LineList& shortList =
            standardShort ? program.state.Texts.TellBox : program.state.Texts.TellBox1;
        shortList.setLines(shortList.toStringList().mid(0, 19));
        program.browse([&](TLogForm* form) {
            clickRow(form, 0);
            QCOMPARE(shown(form), entryOf(3));
            clickRow(form, 1);
            QCOMPARE(program.fakes.messages.texts(),
                     QStringList{QStringLiteral("List index out of bounds (19)")});
            // The name is set before either read; the standard text is filled before the
            // commentary list is read, so only the short list's memo is left empty.
            QCOMPARE(shown(form), (Shown{HexagramName(20), standard, QString()}));
            QVERIFY(form->isVisible());
        });
    }

    void longJournalListsTheNewestEntries() {
        JournalWindow program;
        // 32,769 entries; entry k has the stamp "Sk" and the number k % 64 + 1.
        QStringList lines;
        // The loop runs for k from 0 to 32768, so the journal holds 32,769 entries, one more than
        // the list holds.
        for (int k = 0; k <= 32768; ++k)
            lines << QStringLiteral("S%1").arg(k) << QString::number(k % 64 + 1);
        program.setJournal(lines);
        program.browse([&](TLogForm* form) {
            // The list keeps the 32,768 newest entries, so S0 is left out and the bottom row is
            // S1.
            QCOMPARE(rowCount(form), 32768);
            QCOMPARE(rowText(form, 0), QStringLiteral("S32768"));
            QCOMPARE(rowText(form, 32767), QStringLiteral("S1"));
            QTest::keyClick(listOf(form), Qt::Key_Down);
            QTest::keyClick(listOf(form), Qt::Key_End);
            QCOMPARE(selectedRow(form), 32767);
            // The bottom row is entry 1, whose number is 1 % 64 + 1 = 2.
            QCOMPARE(shown(form), entryOf(2));
            QTest::keyClick(listOf(form), Qt::Key_Home);
            // The top row is entry 32768, whose number is 32768 % 64 + 1 = 1.
            QCOMPARE(shown(form), entryOf(32768 % 64 + 1));
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // A casting added to a full list: it comes in at the top, and the oldest
    // row goes.
    void fullListDropsTheOldestRowForANewOne() {
        JournalWindow program;
        QStringList lines;
        // Exactly 32,768 entries fill the list, S0 at the bottom and S32767 at the top.
        for (int k = 0; k < 32768; ++k)
            lines << QStringLiteral("S%1").arg(k) << QString::number(k % 64 + 1);
        program.setJournal(lines);
        program.browse([&](TLogForm* form) {
            QCOMPARE(rowText(form, 0), QStringLiteral("S32767"));
            QCOMPARE(rowText(form, 32767), QStringLiteral("S0"));
        });
        // One more casting keeps the row count at 32,768: S32768 goes to the top and S0 leaves the
        // bottom.
        program.state.LogBox.append(QStringLiteral("S32768"), QStringLiteral("1"));
        program.browse([&](TLogForm* form) {
            QCOMPARE(rowCount(form), 32768);
            QCOMPARE(rowText(form, 0), QStringLiteral("S32768"));
            QCOMPARE(rowText(form, 1), QStringLiteral("S32767"));
            QCOMPARE(rowText(form, 32767), QStringLiteral("S1"));
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    void shot() {
        DataFiles files = standardDataFiles();
        files["mirvane.dat"] = sourceFile("data/mirvane.dat");
        files["orven.dat"] = sourceFile("data/orven.dat");
        JournalWindow program(files);
        QCOMPARE(program.state.Texts.TellBox.count(), 64);
        QCOMPARE(program.state.Texts.TellBox1.count(), 64);
        // Castings are appended in this order, so row 0 is the last number, 63, and row 1 is
        // numbers[8], 18.
        const int numbers[] = {11, 64, 1, 29, 51, 30, 2, 14, 18, 63};
        for (int i = 0; i < 10; ++i)
            program.state.LogBox.append(
                QStringLiteral("%1.03.2004  %2:05:07").arg(12 + i).arg(8 + i),
                QString::number(numbers[i]));
        program.browse([&](TLogForm* form) {
            // Picks the second newest casting, which should show hexagram 18 with both
            // interpretations filled from the real data files.
            clickRow(form, 1);
            QCOMPARE(child<QLabel>(form, "Label3")->text(), HexagramName(numbers[8]));
            QVERIFY(!child<QTextEdit>(form, "Res1Memo")->toPlainText().isEmpty());
            QVERIFY(!child<QTextEdit>(form, "Res2Memo")->toPlainText().isEmpty());
            // Saves the form only after the checks above, so the picture always shows a filled
            // entry.
            saveShot(form, QStringLiteral("journal"));
        });
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }
};

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
