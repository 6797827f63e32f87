// The program's sound, made by the sound module (platform/soundentry.h). The
// module, and the sound libraries it brings, are loaded on a thread of their
// own from the moment the program starts, beside the toolkit's own start. The
// services below stand for the module's from the beginning; each waits for
// the module only when it first needs it: the count of capture devices,
// opening the music, the first cue.
//
// A module that cannot be loaded (missing, broken, of another version) leaves
// the run silent, as on a machine without sound: no capture device, the cues
// make no sound, and the music refuses to open with the reason, which the main
// window reports once before it turns the sound off.
#pragma once

#include "services.h"

#include <QString>

#include <future>
#include <memory>
#include <string>
#include <thread>

class SoundImplementation;

class SoundModule {
public:
    // Starts loading the module at `path` at once and counts the capture
    // devices after it, on a thread of its own.
    explicit SoundModule(std::string path);
    // Waits for the load, then ends the sound. The music player is an object
    // of the GUI thread: the module goes before the application object.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // The module in the folder of the program's executable, where it is
    // installed and where the build puts it; empty when the executable
    // cannot be found.
    static std::string besideProgram();

    MusicPlayer& music();
    SoundCues& cues();
    CaptureDevices& capture();

    // Waits for the load. Empty when the module is loaded; otherwise why it
    // is not, as the system tells it.
    QString problem();

private:
    struct Loaded {
        std::unique_ptr<SoundImplementation> sound;
        int captureDevices = 0;
        std::string problem;
    };
    class Music;
    class Cues;
    class Capture;

    static Loaded load(const std::string& path);
    // Waits for the load; the result stays as it is from then on.
    const Loaded& loaded();

    Loaded m_loaded;
    std::shared_future<void> m_done;
    std::thread m_loader;
    std::unique_ptr<Music> m_music;
    std::unique_ptr<Cues> m_cues;
    std::unique_ptr<Capture> m_capture;
};
