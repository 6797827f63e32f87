// Sound services for a run without a sound device: nothing is heard, the music
// player keeps its state so that the program behaves the same otherwise.
#pragma once

#include "services.h"

class NoSoundCues final : public SoundCues {
public:
    void play(const QString&) override {}
};

class NoMusic final : public MusicPlayer {
public:
    void open(const QString&) override { m_open = true; }
    bool isOpen() const override { return m_open; }
    void play() override {}
    void pause() override {}
    void resume() override {}
    void rewind() override {}
    void stop() override {}
    void close() override { m_open = false; }

private:
    bool m_open = false;
};

class NoCaptureDevices final : public CaptureDevices {
public:
    int count() override { return 0; }
};
