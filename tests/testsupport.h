// A whole program for a test: a temporary start directory with data files,
// the windows created in their order with fake services, and helpers to drive
// modal windows.
#pragma once

#include "app/program.h"
#include "fakes.h"

#include <QByteArray>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <Qt>
#include <functional>

class QWidget;
class TForm;

// Data files to lay into the start directory: name -> bytes. A name mapped to
// a null QByteArray is left out.
using DataFiles = QMap<QString, QByteArray>;

// Windows-1251 text with CR LF after every line.
QByteArray cp1251Lines(const QStringList& lines);

// 64 short, distinct interpretation lines: "<prefix> 1" ... "<prefix> 64".
QStringList interpretationLines(const QString& prefix, int count = 64);

// The standard fixture: both interpretation files, an empty journal and a
// small dream book.
DataFiles standardDataFiles();

// A temporary folder made the current directory, holding the data files, with
// fake services and the shared state of a run. Windows tested alone are
// created on it; `loadState` loads what the main window loads at start.
class TestFolder {
public:
    explicit TestFolder(const DataFiles& files = standardDataFiles());
    virtual ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    FakeServices fakes;
    RunState state{fakes.cues};
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QByteArray read(const QString& name) const;

    // The interpretations and the journal, from the files in the folder.
    void loadState();
    // Replaces the journal file with these lines and opens it again.
    void setJournal(const QStringList& lines);

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// A whole program on a test folder: every window created in its order.
class TestProgram : public TestFolder {
public:
    explicit TestProgram(const DataFiles& files = standardDataFiles(),
                         const std::function<void(FakeServices&)>& prepare = {});
    ~TestProgram() override;
};

// The control of a window by its design name, searched in the window and its
// children but not in the other windows it owns; a missing one ends the test
// program with the name.
QWidget* findControl(const QWidget* window, const QString& name);
template <typename T = QWidget> T* child(const QWidget* window, const char* name) {
    QWidget* found = findControl(window, QString::fromLatin1(name));
    T* typed = qobject_cast<T*>(found);
    if (!typed)
        qFatal("no control %s of the expected kind in %s", name, qPrintable(window->objectName()));
    return typed;
}

// Writes a file, creating it or replacing its content.
void writeFile(const QString& path, const QByteArray& bytes);

// Runs `act` with the active modal widget as soon as one whose class inherits
// `className` is shown, and closes that window if the test failed inside
// `act`; fails the test (and closes the active modal window) if none appears
// within the time-out. The watch ends with the test function that set it.
void whenModal(const char* className, const std::function<void(QWidget*)>& act,
               int timeoutMs = 5000);

// Queues a key press and release as the window system delivers user input,
// so that it waits while input is held back.
void postUserKey(QWidget* window, Qt::Key key, const QString& text = QString());

// Saves a picture of the window, frame excluded, as NAME.png into the folder
// named by VIRDANA_SHOT_DIR, when that is set (for looking at the windows).
void saveShot(QWidget* window, const QString& name);

// Checks what every secondary window shares: its name, caption, fixed client
// size and place, no minimise or maximise box, its help topic, and that it
// belongs to the main window. Callers return when QTest::currentTestFailed().
void checkWindowFrame(const TForm* window, const char* name, const QString& caption, QSize size,
                      QPoint place, int helpTopic);

// Fails the test when a top-level window other than the ones listed is still
// visible.
bool noWindowLeftOpen(QString* which = nullptr);

// An xdg-open of the test's own, first on PATH while it lives: a script that
// appends each argument it receives to a file, so that a test sees what the
// program handed to the desktop.
class RecordingXdgOpen {
public:
    RecordingXdgOpen();
    ~RecordingXdgOpen();
    RecordingXdgOpen(const RecordingXdgOpen&) = delete;
    RecordingXdgOpen& operator=(const RecordingXdgOpen&) = delete;

    // The arguments received so far, one a line.
    QStringList received() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// Moves the pointer onto or off a widget, as the window system reports it.
void hover(QWidget* widget, bool over);

// What a button draws along its edges, read from a picture of the button
// alone: "none" (nothing), "raised" (a light top and left, a dark bottom and
// right), "sunken" (the other way round) or "other".
QString edgesOf(QWidget* button);
