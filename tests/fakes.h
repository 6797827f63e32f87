// Test doubles for the desktop services that have no device here (sound,
// clock, randomness) and recording stand-ins for the rest.
#pragma once

#include "platform/clock.h"
#include "platform/randomsource.h"
#include "platform/services.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

struct FakeCues : SoundCues {
    QStringList played;
    void play(const QString& fileName) override { played << fileName; }
};

struct FakeMusic : MusicPlayer {
    QStringList calls;
    bool opened = false;
    bool failOpen = false;
    void open(const QString& fileName) override;
    bool isOpen() const override { return opened; }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void resume() override { calls << QStringLiteral("resume"); }
    void rewind() override { calls << QStringLiteral("rewind"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void close() override;
    // The piece has played to its end.
    void finish() { onNotify(NotifyValue::Successful); }
};

struct FakeCapture : CaptureDevices {
    int devices = 1;
    int count() override { return devices; }
};

// Shows and hides at once and records "show NAME ms" and "hide NAME ms".
struct FakeAnimator : WindowAnimator {
    QStringList calls;
    void showGrowing(QWidget* window, int milliseconds) override;
    void hideFading(QWidget* window, int milliseconds) override;
};

struct FakeMessages : MessageBoxes {
    struct Box {
        QString kind; // "errorBox", "error" or "information"
        QString caption;
        QString text;
    };
    QList<Box> boxes;
    void errorBox(const QString& text) override;
    void error(const QString& text) override;
    void information(const QString& caption, const QString& text) override;
    QStringList texts() const;
};

struct FakeShell : ShellOpener {
    QStringList opened;
    // False: no program on the desktop takes the address.
    bool works = true;
    bool open(const QString& address) override {
        opened << address;
        return works;
    }
};

struct FakeHelp : HelpService {
    QList<int> topics;
    void showTopic(int topic) override { topics << topic; }
};

struct FakePauser : Pauser {
    QList<int> pauses;
    std::function<void()> during;
    void pause(int milliseconds) override;
};

struct FakeClock : Clock {
    QDate date{2004, 3, 21};
    QTime time{9, 5, 7};
    std::uint32_t ticks = 12345;
    QDate currentDate() const override { return date; }
    QTime currentTime() const override { return time; }
    std::uint32_t counter() const override { return ticks; }
};

// Hands out the queued values, then the fallback.
struct FakeRandom : RandomSource {
    QList<int> queue;
    int fallback = 0;
    std::uint32_t seeded = 0;
    void seed(std::uint32_t value) override { seeded = value; }
    int nextPercent() override { return queue.isEmpty() ? fallback : queue.takeFirst(); }
};

// Records what the program asked to be told; the test ends the session.
struct FakeSession : SessionEnd {
    std::function<void()> closeRequest;
    std::function<void()> saveRequest;
    void watch(QObject*, std::function<void()> close, std::function<void()> save) override {
        closeRequest = std::move(close);
        saveRequest = std::move(save);
    }
};

// Hands the window the printer a test has set up, as if the user had chosen it
// in the print dialog; no answer set: the user cancels.
struct FakePrinterSetup : PrinterSetup {
    std::function<std::unique_ptr<QPrinter>()> answer;
    // The document names the dialog was shown for, one per showing.
    QStringList shown;
    std::unique_ptr<QPrinter> choose(QWidget* owner, const QString& documentName) override;
};

// A printer that writes a PDF file at the path given.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

struct FakeServices {
    FakeCues cues;
    FakeMusic music;
    FakeCapture capture;
    FakeAnimator animator;
    FakeMessages messages;
    FakeShell shell;
    FakeHelp help;
    FakePauser pauser;
    FakeClock clock;
    FakeRandom random;
    FakeSession session;
    FakePrinterSetup printerSetup;
    Services services{&cues, &music,  &capture, &animator, &messages, &shell,
                      &help, &pauser, &clock,   &random,   &session,  &printerSetup};
};
