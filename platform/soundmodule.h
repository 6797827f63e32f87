// The program's sound, made by the sound module (platform/soundentry.h). The
// module, and the sound libraries it brings, are loaded on a thread of their
// own; the program starts that load once its main window has been drawn, so
// that the window comes up without them. The services below stand for the
// module's from the beginning: the music opens and takes its commands without
// the module and hands them over when it is there; the first count of capture
// devices needs no module; a cue, a later count or a music command once the
// load has ended wait for the load, or start it.
//
// The first count of capture devices is made by a short-lived program of its
// own (platform/capturecounter.cpp), started at once: SDL's audio start, which
// the count needs, tries the sound server and reads the whole ALSA
// configuration, and in the program's own process would keep its memory for
// the rest of the run. The program's process then starts SDL's audio only to
// play. When the counting program gives no well-formed answer in time
// (missing, failed, stuck) the module is loaded there and then and counts in
// the process instead, as the module's own count always does.
//
// A module that cannot be loaded (missing, broken, of another version) leaves
// the run silent, as on a machine without sound: no capture device, the cues
// make no sound, and the music refuses to open with the reason; a piece opened
// before the load reports that reason through the player's onFailure once the
// load has ended. The main window reports either once and turns the sound off.
#pragma once

#include "services.h"

#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class SoundImplementation;

class SoundModule {
public:
    // How long the counting program may take from its start.
    static constexpr std::chrono::milliseconds CountDeadline{5000};

    // When the module's load starts: with the object, or at startLoading()
    // (or when something needs the module first).
    enum class Load { AtOnce, OnRequest };

    // Starts the counting program at `counter` at once, and the load of the
    // module at `path` as `load` says. The first count takes the counting
    // program's answer within `deadline`, or counts through the module when
    // there is none. An empty `counter` counts through the module. Made on
    // the GUI thread.
    SoundModule(std::string path, const std::string& counter,
                std::chrono::milliseconds deadline = CountDeadline, Load load = Load::AtOnce);
    // Waits for a load that has started, then ends the sound. The music
    // player is an object of the GUI thread: the module goes before the
    // application object. A counting program still running is stopped; it
    // leaves no process behind.
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // The module, and the counting program, in the folder of the program's
    // executable, where they are installed and where the build puts them;
    // empty when the executable cannot be found.
    static std::string besideProgram();
    static std::string counterBesideProgram();

    // Starts loading the module on its own thread; once the load has ended
    // the music takes up, on the GUI thread, the piece opened and the
    // commands given meanwhile. Later calls do nothing.
    void startLoading();

    MusicPlayer& music();
    SoundCues& cues();
    CaptureDevices& capture();

    // Waits for the load, starting it if need be. Empty when the module is loaded; otherwise why it
    // is not, as the system tells it.
    QString problem();

private:
    struct Loaded {
        std::unique_ptr<SoundImplementation> sound;
        std::string problem;
    };
    class Music;
    class Cues;
    class Capture;
    class Counter;

    static Loaded load(const std::string& path);
    // Waits for the load, starting it if need be; the result stays as it is
    // from then on.
    const Loaded& loaded();
    // Whether the load has ended, without waiting.
    bool hasLoaded() const;

    std::string m_path;
    Loaded m_loaded;
    std::unique_ptr<Counter> m_counter;
    std::promise<void> m_loadEnded;
    std::shared_future<void> m_done;
    std::mutex m_startLock;
    std::thread m_loader;
    // Lives as long as this object; what the loader's thread leaves for the
    // GUI thread to do finds the object through it, or finds it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<Music> m_music;
    std::unique_ptr<Cues> m_cues;
    std::unique_ptr<Capture> m_capture;
};
