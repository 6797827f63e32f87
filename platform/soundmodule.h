// The program's sound, made by the sound module (platform/soundentry.h). The
// module, and the sound libraries it brings, are loaded on a thread of their
// own from the moment the program starts, beside the toolkit's own start. The
// services below stand for the module's from the beginning; each waits for
// the module only when it first needs it: the count of capture devices,
// opening the music, the first cue.
//
// The first count of capture devices is made by a short-lived program of its
// own (platform/capturecounter.cpp), started at once beside the module's
// load: SDL's audio start, which the count needs, tries the sound server and
// reads the whole ALSA configuration, and in the program's own process would
// keep its memory for the rest of the run. The program's process then starts
// SDL's audio only to play. When the counting program gives no well-formed
// answer in time (missing, failed, stuck) the module counts in the process
// instead, as the module's own count always does.
//
// A module that cannot be loaded (missing, broken, of another version) leaves
// the run silent, as on a machine without sound: no capture device, the cues
// make no sound, and the music refuses to open with the reason, which the main
// window reports once before it turns the sound off.
#pragma once

#include "services.h"

#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

class SoundImplementation;

class SoundModule {
public:
    // How long the counting program may take from its start.
    static constexpr std::chrono::milliseconds CountDeadline{5000};

    // Starts the counting program at `counter` and loading the module at
    // `path` at once; on a thread of its own, after the load, takes the
    // counting program's answer, or counts the capture devices through the
    // module when there is none within `deadline`. An empty `counter` counts
    // through the module.
    SoundModule(std::string path, const std::string& counter,
                std::chrono::milliseconds deadline = CountDeadline);
    // Waits for the load, then ends the sound. The music player is an object
    // of the GUI thread: the module goes before the application object. A
    // counting program still running is stopped; it leaves no process behind.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // The module, and the counting program, in the folder of the program's
    // executable, where they are installed and where the build puts them;
    // empty when the executable cannot be found.
    static std::string besideProgram();
    static std::string counterBesideProgram();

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
    class Counter;

    static Loaded load(const std::string& path, Counter& counter);
    // Waits for the load; the result stays as it is from then on.
    const Loaded& loaded();

    Loaded m_loaded;
    std::unique_ptr<Counter> m_counter;
    std::shared_future<void> m_done;
    std::thread m_loader;
    std::unique_ptr<Music> m_music;
    std::unique_ptr<Cues> m_cues;
    std::unique_ptr<Capture> m_capture;
};
