// The sound device, reached through SDL and SDL_mixer: the music and the cues
// mixed on the system's output. Opening the device, loading a cue and closing
// happen on a worker thread of the device's own, so the GUI thread never
// waits for the device; the music is rendered on SDL's audio thread. The
// device is opened only when there is something to hear.
#pragma once

#include "mediaplayer.h"
#include "services.h"

#include <QString>

#include <memory>

class SoundDevice final : public MusicOutput {
public:
    SoundDevice();
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void attach(std::shared_ptr<MidiEngine> engine) override;
    void detach() override;

    // Plays a WAV file from the start on the cue channel, cutting off the cue
    // still sounding there. A file that cannot be read as a sound gives the
    // program's own short chime instead.
    void playCue(const QString& path);

    // Waits, at most `milliseconds`, until the worker has handled every
    // request made so far. Answers whether it has.
    bool settle(int milliseconds);
    // Whether the device is open; false until a request has opened it, and
    // false for good once opening has failed.
    bool isOpen() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

// The cues of the windows: the file name resolved against the current
// directory at the moment of the call, then handed to the device.
class DeviceCues final : public SoundCues {
public:
    explicit DeviceCues(SoundDevice& device) : m_device(device) {}
    void play(const QString& fileName) override;

private:
    SoundDevice& m_device;
};

// The number of sound-recording devices of the system's own drivers. SDL's
// stand-in drivers (dummy, disk) invent devices, so they count as none. Any
// thread may count.
class SdlCaptureDevices final : public CaptureDevices {
public:
    int count() override;
};
