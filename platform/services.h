// The desktop services the windows use, each behind a small interface with a
// real implementation and a fake for the tests. Windows reach them only
// through a Services record handed to them when they are created.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QWidget;
class Clock;
class RandomSource;

// Short sound cues ("temple.wav", ...). A cue starts at once, plays in the
// background and cuts off a cue still sounding.
class SoundCues {
public:
    virtual ~SoundCues() = default;
    virtual void play(const QString& fileName) = 0;
};

// How a play ended: played to its end, replaced by a newer play, or cut
// short by a pause, a stop or a close.
enum class NotifyValue { Successful, Superseded, Aborted };

// The background music player. Every command on a closed player does
// nothing.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Opens the piece; a failure throws.
    virtual void open(const QString& fileName) = 0;
    virtual bool isOpen() const = 0;
    virtual void play() = 0;   // from the current position (from the start when at the end)
    virtual void pause() = 0;  // playing: pauses, keeping the position; paused: resumes
    virtual void resume() = 0; // continues a paused play; stopped: plays from the position
    virtual void rewind() = 0; // back to the beginning, stopped
    virtual void stop() = 0;
    virtual void close() = 0;
    // The end of every play and resume, called on the GUI thread some time
    // after it: Successful only when the piece was played to its end.
    std::function<void(NotifyValue)> onNotify;
    // A piece that was opened and then could not be played after all (a
    // player that makes its sound later found it could not), called once on
    // the GUI thread with the text the open would have thrown; the player is
    // closed by then.
    std::function<void(const QString&)> onFailure;
};

// Number of sound-recording devices; zero means a machine without sound.
class CaptureDevices {
public:
    virtual ~CaptureDevices() = default;
    virtual int count() = 0;
};

// Opening and closing effects of windows. Each call returns when the effect is
// over; input that arrives meanwhile waits and is handled afterwards.
class WindowAnimator {
public:
    virtual ~WindowAnimator() = default;
    // Shows the window growing outward from its centre.
    virtual void showGrowing(QWidget* window, int milliseconds) = 0;
    // Fades the window out; it is hidden when the call returns.
    virtual void hideFading(QWidget* window, int milliseconds) = 0;
};

// Message boxes. Each blocks until dismissed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // The program's box for errors that escape a handler: caption "Вирдана",
    // error icon, OK, the text with the full-stop rule applied.
    virtual void errorBox(const QString& text) = 0;
    // The error-kind message dialog: caption "Error", error icon, OK.
    virtual void error(const QString& text) = 0;
    // An information box without owner: the windows behind it still take input.
    virtual void information(const QString& caption, const QString& text) = 0;
};

// Hands an address to the user's default browser or mail program and returns
// at once; false when no program could take it.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual bool open(const QString& address) = 0;
};

// Opens a numbered topic of the help file.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showTopic(int topic) = 0;
};

// A pause on the GUI thread during which no input is handled.
class Pauser {
public:
    virtual ~Pauser() = default;
    virtual void pause(int milliseconds) = 0;
};

// The desktop session ending or the system shutting down. `closeRequest` asks
// the program to close as the user would; `saveRequest` asks it to put its
// data safely on disk while the session manager waits. Both are called on the
// GUI thread.
class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    virtual void watch(QObject* context, std::function<void()> closeRequest,
                       std::function<void()> saveRequest) = 0;
};

// The printer-setup step before a print: the user chooses a printer, or a PDF
// file, and its page settings. Returns the printer set up that way, or null
// when the user cancelled. `documentName` names the file proposed for a PDF.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;
    virtual std::unique_ptr<QPrinter> choose(QWidget* owner, const QString& documentName) = 0;
};

struct Services {
    SoundCues* cues = nullptr;
    MusicPlayer* music = nullptr;
    CaptureDevices* capture = nullptr;
    WindowAnimator* animator = nullptr;
    MessageBoxes* messages = nullptr;
    ShellOpener* shell = nullptr;
    HelpService* help = nullptr;
    Pauser* pauser = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    SessionEnd* session = nullptr;
    PrinterSetup* printerSetup = nullptr;
};

// Opens the address with the user's default program; when none can take it,
// fails with an error that tells the user so.
void openAddress(Services& services, const QString& address);
