// The main window: layout, start-up loads, the close sequence from every
// path, the journal written back into the start directory, and the mends for
// journals that cannot be read or written.
#include "app/mainform.h"
#include "app/program.h"
#include "info/links.h"
#include "platform/gifanimator.h"
#include "platform/speedbutton.h"
#include "platform/verror.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two journal entries, each a stamp line followed by a number line and every line ending in CR LF,
// so the journal holds four lines; later tests expect four lines after loading and compare the
// written file byte for byte with this value.
const QByteArray SomeJournal("21.03.2004  9:05:07\r\n11\r\n22.03.2004  10:00:00\r\n64\r\n");

// Copies the standard data files and replaces only the Log.txt content, so every other data file
// stays as the standard set gives it.
DataFiles withJournal(const QByteArray& journal) {
    DataFiles files = standardDataFiles();
    files["Log.txt"] = journal;
    return files;
}

// Appends an entry while a folder stands in the journal's place, so that it
// stays in memory only, then puts the journal back.
void appendWhileJournalIsAway(TestProgram& program, const QString& stamp, const QString& number) {
    // The journal is renamed first so that its name is free for the folder; the folder makes the
    // append's write fail. The folder is removed before the rename back, because the rename needs
    // the name free again. A failing QVERIFY here returns from this helper only, not from the
    // calling test.
    QDir folder(program.dir());
    QVERIFY(folder.rename("Log.txt", "Log.away"));
    QVERIFY(folder.mkdir("Log.txt"));
    try {
        // The VError from the failed write is expected and ignored; only the in-memory entry
        // matters to the callers.
        program.state.LogBox.append(stamp, number);
    } catch (const VError&) {
    }
    QVERIFY(folder.rmdir("Log.txt"));
    QVERIFY(folder.rename("Log.away", "Log.txt"));
}

// After the window is visible, pending events are processed once so that work posted by showing it
// can run before the caller checks anything.
void showMain() {
    MainBox->show();
    QTRY_VERIFY(MainBox->isVisible());
    QCoreApplication::processEvents();
}

} // namespace

// Each test builds its own TestProgram, whose fakes record music, animation, help, shell, pause
// and message calls as strings or lists that the tests compare.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function; it fails, naming the window, when a test leaves
    // any window open.
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    // The window keeps one fixed size, because its minimum and maximum sizes are equal. The
    // toolbar is 51 high and Image1 starts at y 51 with height 461, so together they fill the
    // 512-pixel height.
    void layout() {
        TestProgram program;
        QCOMPARE(MainBox->windowTitle(), QStringLiteral(" Вирдана"));
        QCOMPARE(MainBox->size(), QSize(700, 512));
        QCOMPARE(MainBox->minimumSize(), MainBox->maximumSize());
        QVERIFY(!(MainBox->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(MainBox->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(MainBox->palette().color(QPalette::Window), QColor(0xEF, 0xF3, 0xDB));
        QCOMPARE(child<QWidget>(MainBox, "ToolBar1")->geometry(), QRect(0, 0, 700, 51));
        QCOMPARE(child<QLabel>(MainBox, "Image1")->geometry(), QRect(0, 51, 700, 461));
        // BookBut sits over the picture with no text and no glyph; with NoFocus, Tab skips it,
        // which fits the Tab order in tst_keyboard, where BookBut never appears.
        QCOMPARE(child<TSpeedButton>(MainBox, "BookBut")->geometry(), QRect(560, 434, 105, 57));
        QVERIFY(child<TSpeedButton>(MainBox, "BookBut")->text().isEmpty());
        QVERIFY(child<TSpeedButton>(MainBox, "BookBut")->glyph().isNull());
        QCOMPARE(child<TSpeedButton>(MainBox, "BookBut")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<TSpeedButton>(MainBox, "BookBut")->toolTip(),
                 QStringLiteral("Задать вопрос «Книге»..."));
        QCOMPARE(child<TSpeedButton>(MainBox, "BookBut")->focusPolicy(), Qt::NoFocus);
        // The picture shows through it; the pointer over it only outlines it.
        QCOMPARE(edgesOf(child<TSpeedButton>(MainBox, "BookBut")), QStringLiteral("none"));
        hover(child<TSpeedButton>(MainBox, "BookBut"), true);
        QCOMPARE(edgesOf(child<TSpeedButton>(MainBox, "BookBut")), QStringLiteral("raised"));
        hover(child<TSpeedButton>(MainBox, "BookBut"), false);
        // Five frames 100 ms apart; indicatorMovesWithTheSwitch relies on both numbers.
        QCOMPARE(child<TRxGIFAnimator>(MainBox, "Animator2")->geometry(), QRect(8, 486, 20, 19));
        QCOMPARE(child<TRxGIFAnimator>(MainBox, "Animator2")->frameCount(), 5);
        QCOMPARE(child<TRxGIFAnimator>(MainBox, "Animator2")->frameDelay(), 100);
        QCOMPARE(child<QCheckBox>(MainBox, "MusBox")->geometry(), QRect(32, 488, 14, 14));
        QVERIFY(child<QCheckBox>(MainBox, "MusBox")->isChecked());

        // The buttons are listed in the order they must stand from left to right, each with its
        // expected tooltip.
        const struct {
            TSpeedButton* button;
            const char* name;
            QString hint;
        } buttons[] = {
            {child<TSpeedButton>(MainBox, "BookButton"), "BookButton", "Задать вопрос «Книге»..."},
            {child<TSpeedButton>(MainBox, "LogButton"), "LogButton", "Журнал выполненных гаданий"},
            {child<TSpeedButton>(MainBox, "SonnButton"), "SonnButton", "Восточный сонник"},
            {child<TSpeedButton>(MainBox, "GorosButton"), "GorosButton", "Заказать гороскоп..."},
            {child<TSpeedButton>(MainBox, "HelpButton"), "HelpButton", "Справка"},
            {child<TSpeedButton>(MainBox, "AboutButton"), "AboutButton", "О программе..."},
            {child<TSpeedButton>(MainBox, "SpeedButton1"), "SpeedButton1",
             QString::fromUtf8(links::PartnerSlogan.data(), links::PartnerSlogan.size())},
            {child<TSpeedButton>(MainBox, "ExitButton"), "ExitButton", "Закрыть «Книгу»..."},
        };
        // Starting at -1 lets the first button stand at x 0 or further right.
        int previousRight = -1;
        for (const auto& b : buttons) {
            QCOMPARE(b.button->objectName(), QString::fromLatin1(b.name));
            QCOMPARE(b.button->size(), QSize(57, 44));
            QCOMPARE(b.button->toolTip(), b.hint);
            QCOMPARE(b.button->glyphSize(), QSize(40, 40));
            QVERIFY2(!b.button->glyph().isNull(), b.name);
            QCOMPARE(b.button->focusPolicy(), Qt::TabFocus);
            // A strict greater-than means each button starts after the previous one ends, so the
            // buttons neither overlap nor change order.
            QVERIFY(b.button->x() > previousRight);
            previousRight = b.button->geometry().right();
        }
        // QRect::right() is left plus width minus 1, so the minus 1 leaves the number of empty
        // pixels between the buttons; for example, with BookButton at x 3 (right 59), LogButton
        // must start at 68, since 68 - 59 - 1 = 8.
        QCOMPARE(child<TSpeedButton>(MainBox, "LogButton")->x() -
                     child<TSpeedButton>(MainBox, "BookButton")->geometry().right() - 1,
                 8);
        // The window is 700 wide, so its last pixel column is 699 and this leaves two columns, 698
        // and 699, free after the exit button.
        QCOMPARE(child<TSpeedButton>(MainBox, "ExitButton")->geometry().right(), 697);
        QVERIFY(!child<QLabel>(MainBox, "Image1")->pixmap().isNull());
        QCOMPARE(child<QLabel>(MainBox, "Image1")->pixmap().size(), QSize(700, 461));
    }

    void showAnimatesFocusesSwitchAndStartsMusic() {
        TestProgram program;
        showMain();
        // Showing the window records one show animation of 500, opens and plays plain.mid, and
        // finally puts the focus on the sound switch.
        QTRY_COMPARE(program.fakes.animator.calls, QStringList{"show MainBox 500"});
        QCOMPARE(program.fakes.music.calls, (QStringList{"open plain.mid", "play"}));
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(child<QCheckBox>(MainBox, "MusBox")));
        MainBox->close();
    }

    void noCaptureDeviceDisablesSound() {
        // The lambda changes the fakes before the program starts, so the switch is already off and
        // disabled before the window is shown.
        TestProgram program(standardDataFiles(), [](FakeServices& f) { f.capture.devices = 0; });
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        auto* indicator = child<TRxGIFAnimator>(MainBox, "Animator2");
        QVERIFY(!musBox->isChecked());
        QVERIFY(!musBox->isEnabled());
        QCOMPARE(indicator->frameIndex(), 0);
        QVERIFY(!indicator->isRunning());
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        QVERIFY(!program.fakes.music.calls.contains("play"));
        // With no capture device, a cue asked for plays nothing.
        program.state.Sound.playCue("temple.wav");
        QVERIFY(program.fakes.cues.played.isEmpty());
        // Greyed: a grey face, where a switch merely turned off is white.
        const QPoint centre(7, 7);
        const QColor greyed = musBox->grab().toImage().pixelColor(centre);
        musBox->setEnabled(true);
        const QColor unticked = musBox->grab().toImage().pixelColor(centre);
        musBox->setEnabled(false);
        QCOMPARE(unticked, QColor(Qt::white));
        // A value below 0xD8 means darker than white, and a saturation below 16 means nearly grey.
        QVERIFY2(greyed.value() < 0xD8 && greyed.saturation() < 16, qPrintable(greyed.name()));
        saveShot(MainBox, "main_silent");
        MainBox->close();
    }

    // Waiting for frame 2 or later proves that the indicator really runs before the switch stops
    // it.
    void indicatorMovesWithTheSwitch() {
        TestProgram program;
        showMain();
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        auto* indicator = child<TRxGIFAnimator>(MainBox, "Animator2");
        QVERIFY(indicator->isRunning());
        QTRY_VERIFY(indicator->frameIndex() >= 2);
        musBox->click();
        QVERIFY(!indicator->isRunning());
        const int frozen = indicator->frameIndex();
        // 250 ms is two and a half frame delays, so an indicator that was still running would have
        // moved in that time.
        QTest::qWait(250);
        QCOMPARE(indicator->frameIndex(), frozen);
        // On again, it goes on from the frame it stood on.
        QSignalSpy shown(indicator, &TRxGIFAnimator::frameChanged);
        musBox->click();
        QVERIFY(indicator->isRunning());
        QTRY_VERIFY(!shown.isEmpty());
        // The next frame wraps around the five frames; for example, an indicator frozen on frame 4
        // shows frame 0 next.
        QCOMPARE(shown.first().first().toInt(), (frozen + 1) % 5);
        MainBox->close();
    }

    // After the close sequence has released the music (the session ended but
    // the journal could not be written, say), the switch still moves the
    // indicator and the cues, and leaves the closed player alone.
    void switchAfterTheMusicIsReleasedIsHarmless() {
        // sessionEnding releases the player, so the calls are open and play, then stop and close.
        // Later clicks must still change the sound state and the indicator but add no player
        // calls, which the final comparison with released checks.
        TestProgram program;
        showMain();
        QTRY_VERIFY(program.fakes.music.calls.contains("play"));
        MainBox->sessionEnding();
        const QStringList released = program.fakes.music.calls;
        QCOMPARE(released.mid(2), (QStringList{"stop", "close"}));
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        musBox->click();
        QVERIFY(!program.state.Sound.isOn());
        QVERIFY(!child<TRxGIFAnimator>(MainBox, "Animator2")->isRunning());
        musBox->click();
        QVERIFY(program.state.Sound.isOn());
        QVERIFY(child<TRxGIFAnimator>(MainBox, "Animator2")->isRunning());
        MainBox->close();
        QVERIFY(!MainBox->isVisible());
        QCOMPARE(program.fakes.music.calls, released);
        QVERIFY(program.fakes.messages.boxes.isEmpty());
    }

    // Both interpretation lists hold 64 entries, and the journal gives four lines from
    // SomeJournal; no message is expected on a clean start.
    void loadsTheThreeLists() {
        TestProgram program(withJournal(SomeJournal));
        QCOMPARE(program.state.Texts.TellBox.count(), 64);
        QCOMPARE(program.state.Texts.TellBox1.at(63), QStringLiteral("Орвен 64"));
        QCOMPARE(program.state.LogBox.lines().count(), 4);
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        QCOMPARE(MainBox->startDirectory(), program.dir());
    }

    // Only mirvane.dat is missing. It produces one message with the full path and the program's
    // caption, and it leaves TellBox empty while TellBox1 and the journal still load.
    void oneFailingFileDoesNotStopTheOthers() {
        DataFiles files = withJournal(SomeJournal);
        files.remove("mirvane.dat");
        TestProgram program(files);
        QCOMPARE(program.fakes.messages.texts(),
                 QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                 .arg(program.path("mirvane.dat"))});
        QCOMPARE(program.fakes.messages.boxes.first().caption, QStringLiteral("Вирдана"));
        QCOMPARE(program.state.Texts.TellBox.count(), 0);
        QCOMPARE(program.state.Texts.TellBox1.count(), 64);
        QCOMPARE(program.state.LogBox.lines().count(), 4);
    }

    // Each row gives the bytes of orven.dat, whether a folder stands in its place, the expected
    // number of lines and the message expected, where %1 is the path; an empty message means no
    // box is shown.
    void badInterpretationFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray("") << false << 0 << QString();
        // The explicit length of 11 keeps the embedded NUL byte and the bytes after it in the
        // data.
        QTest::newRow("garbage") << QByteArray("\xFF\x01\x98\x7F\x80\r\r\n\x00rest", 11) << false
                                 << 2 << QString();
        // The expected count of 4 fits CR, LF and CR LF each ending a line: a, b, c and one empty
        // line.
        QTest::newRow("odd line ends") << QByteArray("a\rb\nc\r\n\n") << false << 4 << QString();
        QTest::newRow("folder") << QByteArray() << true << 0
                                << QStringLiteral("Cannot open file \"%1\". Is a directory.");
    }
    void badInterpretationFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, folder);
        QFETCH(int, lines);
        QFETCH(QString, message);
        DataFiles files = withJournal(SomeJournal);
        files["orven.dat"] = folder ? QByteArray() : bytes;
        TestProgram program(files, [folder](FakeServices&) {
            if (folder)
                QDir().mkdir("orven.dat");
        });
        QCOMPARE(program.state.Texts.TellBox1.count(), lines);
        QCOMPARE(program.state.Texts.TellBox.count(), 64);
        QCOMPARE(program.state.LogBox.lines().count(), 4);
        QCOMPARE(program.fakes.messages.texts(),
                 message.isEmpty() ? QStringList()
                                   : QStringList{message.arg(program.path("orven.dat"))});
        // Closing must write the journal back unchanged whatever happened to orven.dat.
        MainBox->close();
        QCOMPARE(program.read("Log.txt"), SomeJournal);
    }

    // Path 0 clicks the exit button, 1 calls close(), and 2 sends a bare close event of the kind
    // Alt+F4 or the system menu delivers.
    void everyClosePathWritesJournalBack_data() {
        QTest::addColumn<int>("path");
        QTest::newRow("exit button") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("alt+f4 / system menu") << 2;
    }
    void everyClosePathWritesJournalBack() {
        QFETCH(int, path);
        // Odd line ends and a journal without its last line end come back in CR LF.
        TestProgram program(withJournal(SomeJournal));
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        // The current directory is moved away, so the test can check that the close sequence
        // writes Log.txt into the program's own directory and returns the current directory to it.
        QDir::setCurrent(QDir::tempPath());
        if (path == 0)
            child<TSpeedButton>(MainBox, "ExitButton")->click();
        else if (path == 1)
            MainBox->close();
        else {
            QCloseEvent request;
            QApplication::sendEvent(MainBox, &request);
        }
        QVERIFY(!MainBox->isVisible());
        QCOMPARE(program.read("Log.txt"), SomeJournal);
        QCOMPARE(QDir::currentPath(), program.dir());
        // Every path stops and closes the music, makes exactly one pause of 100, and ends with the
        // hide animation.
        QCOMPARE(program.fakes.music.calls.mid(2), (QStringList{"stop", "close"}));
        QCOMPARE(program.fakes.pauser.pauses, QList<int>{100});
        QCOMPARE(program.fakes.animator.calls.last(), QStringLiteral("hide MainBox 500"));
    }

    // The pauser's hook reads the journal during the close pause. Finding the old content there
    // shows that the entry held in memory is written only after the pause, and afterwards it
    // appears in CR LF form.
    void musicIsReleasedBeforeJournalIsWritten() {
        TestProgram program(withJournal(SomeJournal));
        QByteArray atPause;
        program.fakes.pauser.during = [&] {
            atPause = program.read("Log.txt");
        };
        appendWhileJournalIsAway(program, "x", "1");
        MainBox->close();
        QCOMPARE(atPause, SomeJournal);
        QCOMPARE(program.read("Log.txt"), SomeJournal + "x\r\n1\r\n");
    }

    // The missing journal produces one message naming Log.txt at start. The append then creates
    // the file at once, and closing leaves the same bytes, so the entry is not written twice.
    void missingJournalIsCreatedAtClose() {
        DataFiles files = standardDataFiles();
        files.remove("Log.txt");
        TestProgram program(files);
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
        QVERIFY(program.fakes.messages.boxes.first().text.contains("Log.txt"));
        program.state.LogBox.append("01.01.2026  0:00:01", "3");
        QCOMPARE(program.read("Log.txt"), QByteArray("01.01.2026  0:00:01\r\n3\r\n"));
        MainBox->close();
        QCOMPARE(program.read("Log.txt"), QByteArray("01.01.2026  0:00:01\r\n3\r\n"));
    }

    // The first close stays open and reports the path, the reason and that the window stays open;
    // the music is released and then started again. The second close does not stay open, and it
    // adds a second message saying the entries will be lost.
    void journalThatCannotBeWrittenKeepsWindowOpenOnce() {
        TestProgram program(withJournal(SomeJournal));
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        // A folder takes the journal's place during the run, and a casting is
        // still to be written when the program closes.
        QFile::remove(program.path("Log.txt"));
        QDir(program.dir()).mkdir("Log.txt");
        QVERIFY_THROWS_EXCEPTION(VError, program.state.LogBox.append("23.03.2004  1:02:03", "1"));
        MainBox->close();
        QVERIFY(MainBox->isVisible());
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
        const QString text = program.fakes.messages.boxes.first().text;
        QVERIFY(text.contains(program.path("Log.txt")));
        QVERIFY(text.contains("Is a directory"));
        QVERIFY(text.contains(QStringLiteral("Окно программы остается открытым")));
        // The music goes on while the window stays.
        QCOMPARE(program.fakes.music.calls.mid(2),
                 (QStringList{"stop", "close", "open plain.mid", "play"}));
        MainBox->close();
        QVERIFY(!MainBox->isVisible());
        QCOMPARE(program.fakes.messages.boxes.size(), 2);
        QVERIFY(
            program.fakes.messages.boxes.last().text.contains(QStringLiteral("будут потеряны")));
    }

    // The lambda makes Log.txt a folder before start, so the journal is unreadable from the
    // beginning. After a close, the folder must still be there and the message must say the old
    // content was left alone; a second close must leave the window hidden.
    void unreadableJournalIsNeverReplaced() {
        DataFiles files = standardDataFiles();
        files.remove("Log.txt");
        TestProgram program(files, [](FakeServices&) { QDir().mkdir("Log.txt"); });
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
        QVERIFY_THROWS_EXCEPTION(VError, program.state.LogBox.append("new", "1"));
        MainBox->close();
        QVERIFY(QFileInfo(program.path("Log.txt")).isDir());
        QVERIFY(program.fakes.messages.boxes.last().text.contains(
            QStringLiteral("прежнее содержимое файла не тронуто")));
        MainBox->close();
        QVERIFY(!MainBox->isVisible());
    }

    // Here the window is never shown, so only the open call comes before stop and close; play
    // happens only once the window is shown.
    void sessionEndingSavesJournal() {
        TestProgram program(withJournal(SomeJournal));
        appendWhileJournalIsAway(program, "s", "2");
        program.fakes.session.saveRequest();
        QCOMPARE(program.read("Log.txt"), SomeJournal + "s\r\n2\r\n");
        QCOMPARE(program.fakes.music.calls.mid(1), (QStringList{"stop", "close"}));
    }

    // The button and F1 each ask for topic 1, so the fake records it twice.
    void helpButtonAndF1OpenTopicOne() {
        TestProgram program;
        showMain();
        child<TSpeedButton>(MainBox, "HelpButton")->click();
        QTest::keyClick(MainBox, Qt::Key_F1);
        QCOMPARE(program.fakes.help.topics, (QList<int>{1, 1}));
        MainBox->close();
    }

    // The partner button works without showing the window. With the shell failing, it shows one
    // error box naming the address and giving the browser as the reason.
    void partnerSiteOpensFixedAddress() {
        TestProgram program;
        child<TSpeedButton>(MainBox, "SpeedButton1")->click();
        QCOMPARE(program.fakes.shell.opened,
                 QStringList{QStringLiteral("http://www.astrosfera.ru/partner.php?from=1047")});
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        // Without a browser the user is told why nothing opened.
        program.fakes.shell.works = false;
        child<TSpeedButton>(MainBox, "SpeedButton1")->click();
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
        QCOMPARE(program.fakes.messages.boxes.first().kind, QStringLiteral("errorBox"));
        QVERIFY(program.fakes.messages.boxes.first().text.contains(
            QStringLiteral("http://www.astrosfera.ru/partner.php?from=1047")));
        QVERIFY(program.fakes.messages.boxes.first().text.contains(QStringLiteral("браузера")));
    }

    // The session ending closes the window through the close sequence.
    void sessionEndClosesLikeTheUser() {
        // A close requested by the session must give the same results as the user's close: the
        // window hidden, the music released, the hide animation, and the journal written back.
        TestProgram program(withJournal(SomeJournal));
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        program.fakes.session.closeRequest();
        QVERIFY(!MainBox->isVisible());
        QCOMPARE(program.fakes.music.calls.mid(2), (QStringList{"stop", "close"}));
        QCOMPARE(program.fakes.animator.calls.last(), QStringLiteral("hide MainBox 500"));
        QCOMPARE(program.read("Log.txt"), SomeJournal);
    }

    // Space on the focused switch unticks it and a click ticks it again, giving pause and resume
    // rather than stop. When the piece finishes, the fake gets rewind and play, so the music
    // loops.
    void switchPausesAndResumesMusic() {
        TestProgram program;
        showMain();
        QTRY_VERIFY(program.fakes.music.calls.contains("play"));
        QTest::keyClick(child<QCheckBox>(MainBox, "MusBox"), Qt::Key_Space);
        QVERIFY(!child<QCheckBox>(MainBox, "MusBox")->isChecked());
        child<QCheckBox>(MainBox, "MusBox")->click();
        QCOMPARE(program.fakes.music.calls.mid(2), (QStringList{"pause", "resume"}));
        program.fakes.music.finish();
        QCOMPARE(program.fakes.music.calls.mid(4), (QStringList{"rewind", "play"}));
        MainBox->close();
    }

    // The piece that cannot be played is reported once; the run goes on in
    // silence, and a later close that keeps the window does not try again.
    void musicThatCannotOpenIsReportedAndProgramRuns() {
        // When the piece cannot be opened, one message is shown and the switch and indicator stay
        // off. The player gets no stop or close, and no new open when a close keeps the window,
        // unlike journalThatCannotBeWrittenKeepsWindowOpenOnce. The two message boxes are the
        // music message and the journal message.
        TestProgram program(standardDataFiles(), [](FakeServices& f) { f.music.failOpen = true; });
        QCOMPARE(program.fakes.messages.texts(), QStringList{"MIDI device not available."});
        QVERIFY(!child<QCheckBox>(MainBox, "MusBox")->isChecked());
        QVERIFY(!child<QCheckBox>(MainBox, "MusBox")->isEnabled());
        QVERIFY(!child<TRxGIFAnimator>(MainBox, "Animator2")->isRunning());
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        QFile::remove(program.path("Log.txt"));
        QDir(program.dir()).mkdir("Log.txt");
        QVERIFY_THROWS_EXCEPTION(VError, program.state.LogBox.append("23.03.2004  1:02:03", "1"));
        MainBox->close();
        QVERIFY(MainBox->isVisible());
        QCOMPARE(program.fakes.music.calls, QStringList{"open plain.mid"});
        QCOMPARE(program.fakes.messages.boxes.size(), 2);
        MainBox->close();
        QVERIFY(!MainBox->isVisible());
    }

    // The picture's sign that leads on to the casting, the word "Ok", the red
    // arrow and the yin-yang, lies under the casting button, where a click
    // opens the casting; nothing of it stands beside the button.
    void okSignLiesUnderTheCastingButton() {
        TestProgram program;
        const QLabel* picture = child<QLabel>(MainBox, "Image1");
        const QImage image = picture->pixmap().toImage();
        QCOMPARE(image.size(), QSize(700, 461));
        // Moving the button by Image1's position (0, 51) gives picture coordinates; BookBut (560,
        // 434, 105, 57) becomes (560, 383, 105, 57), covering x 560 to 664 and y 383 to 439.
        const QRect button =
            child<TSpeedButton>(MainBox, "BookBut")->geometry().translated(-picture->pos());
        // The arrow is the only red in the picture's lower right part; the
        // word and the sign the only dark ink level with the button.
        int red = 0, redOutside = 0, darkInside = 0, darkBeside = 0;
        // Only the part from x 440 and y 340 onward is scanned. Red means red above 150 with green
        // and blue below 100; dark means lightness below 80.
        for (int y = 340; y < image.height(); ++y) {
            for (int x = 440; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool inside = button.contains(x, y);
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                    ++red;
                    redOutside += inside ? 0 : 1;
                }
                // Counts dark pixels in the button's rows but to the left of it, which must be
                // none.
                if (y >= button.top() && y <= button.bottom() && x < button.left() &&
                    c.lightness() < 80)
                    ++darkBeside;
                if (inside && c.lightness() < 80)
                    ++darkInside;
            }
        }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
        QCOMPARE(redOutside, 0);
        QVERIFY2(darkInside > 300, qPrintable(QString::number(darkInside)));
        QCOMPARE(darkBeside, 0);
    }

    // Saves a screenshot of the plain window and one with two buttons hovered, then removes the
    // hover from both before closing.
    void shot() {
        TestProgram program;
        showMain();
        QTRY_COMPARE(program.fakes.animator.calls.size(), 1);
        saveShot(MainBox, "main");
        hover(child<TSpeedButton>(MainBox, "BookBut"), true);
        hover(child<TSpeedButton>(MainBox, "LogButton"), true);
        saveShot(MainBox, "main_hovered");
        hover(child<TSpeedButton>(MainBox, "BookBut"), false);
        hover(child<TSpeedButton>(MainBox, "LogButton"), false);
        MainBox->close();
    }
};

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
