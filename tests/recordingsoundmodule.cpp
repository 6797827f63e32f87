// A sound module that makes no sound and writes down what the program asks of
// it, for the tests of the program's side of the module
// (platform/soundmodule.h). Its music player checks and opens pieces as the
// real one does.
#include "platform/midipiece.h"
#include "platform/soundentry.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QStringList requests;

class RecordingPlayer final : public MusicPlayer {
public:
    void open(const QString& fileName) override {
        openMidiPiece(fileName);
        m_open = true;
        requests << QStringLiteral("open ") + QFileInfo(fileName).fileName();
    }
    bool isOpen() const override { return m_open; }
    void play() override { requests << QStringLiteral("play"); }
    void pause() override { requests << QStringLiteral("pause"); }
    void resume() override { requests << QStringLiteral("resume"); }
    void rewind() override { requests << QStringLiteral("rewind"); }
    void stop() override { requests << QStringLiteral("stop"); }
    void close() override {
        m_open = false;
        requests << QStringLiteral("close");
    }

private:
    bool m_open = false;
};

class RecordingCapture final : public CaptureDevices {
public:
    int count() override {
        requests << QStringLiteral("count");
        return 1;
    }
};

class RecordingCues final : public SoundCues {
public:
    void play(const QString& fileName) override { requests << QStringLiteral("cue ") + fileName; }
};

class RecordingSound final : public SoundImplementation {
public:
    CaptureDevices& capture() override { return m_capture; }
    SoundCues& cues() override { return m_cues; }
    MusicPlayer& music() override { return m_music; }

private:
    RecordingCapture m_capture;
    RecordingCues m_cues;
    RecordingPlayer m_music;
};

} // namespace

extern "C" {

SoundImplementation* virdana_sound_create(int version) {
    return version == SoundEntryVersion ? new RecordingSound : nullptr;
}

// What the program asked of the module so far, in order; the test empties it.
QStringList* virdana_recorded_requests() {
    return &requests;
}
}
