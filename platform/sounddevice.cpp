#include "sounddevice.h"

#include "fileio.h"
#include "quietaudio.h"
#include "sdlcapture.h"

#include <QDir>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int Frequency = MidiEngine::SampleRate;
constexpr int DeviceFrames = 1024;
constexpr int CueChannel = 0;
// A cue is a short sound; a larger file is not one.
constexpr qint64 LargestCue = 32 * 1024 * 1024;

// SDL's audio subsystem is started and ended from more than one thread (the
// count of capture devices wherever it is asked for, the device on its
// worker).
std::mutex& sdlLock() {
    static std::mutex lock;
    return lock;
}

bool startSdlAudio() {
    silenceAudioLibraries();
    // The program handles its own termination signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// The cue file's bytes; empty when it cannot be read (without waiting on a
// pipe or a device) or is too large for a cue.
QByteArray readCue(const QString& path) {
    try {
        fileio::ReadResult read = fileio::readFile(path, LargestCue);
        if (read.toEnd)
            return read.bytes;
    } catch (const VError&) {
    }
    return QByteArray();
}

// The program's own chime for a cue whose file cannot be played: two soft
// bell tones a fifth apart, a quarter of a second, stereo 16-bit.
std::vector<Sint16> makeChime() {
    const int frames = Frequency / 4;
    std::vector<Sint16> samples(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / Frequency;
        const double attack = std::min(1.0, t / 0.003);
        const double v =
            attack * std::exp(-t / 0.07) *
            (0.6 * std::sin(2 * M_PI * 880.0 * t) + 0.3 * std::sin(2 * M_PI * 1318.5 * t));
        const auto s = Sint16(std::lround(v * 0.5 * 32767));
        samples[size_t(i) * 2] = s;
        samples[size_t(i) * 2 + 1] = s;
    }
    return samples;
}

} // namespace

class SoundDevice::Worker {
public:
    Worker() : m_thread([this] { run(); }) {}

    ~Worker() {
        post([this] { shutDown(); });
        {
            std::lock_guard lock(m_lock);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_lock);
            m_jobs.push_back(std::move(job));
            ++m_posted;
        }
        m_wake.notify_all();
    }

    bool settle(int milliseconds) {
        std::unique_lock lock(m_lock);
        const quint64 target = m_posted;
        return m_done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                               [&] { return m_finished >= target; });
    }

    bool isOpen() const { return m_open.load(); }

    void attach(std::shared_ptr<MidiEngine> engine) {
        if (!openDevice())
            return;
        Mix_HookMusic(nullptr, nullptr);
        m_engine = std::move(engine);
        Mix_HookMusic(&Worker::mixMusic, this);
    }

    void detach() {
        if (m_open)
            Mix_HookMusic(nullptr, nullptr);
        // The audio thread no longer runs the hook: the engine can go.
        m_engine.reset();
    }

    void playCue(const QString& path) {
        if (!openDevice())
            return;
        const QByteArray bytes = readCue(path);
        Mix_Chunk* chunk = nullptr;
        if (!bytes.isEmpty())
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
        Mix_HaltChannel(CueChannel);
        if (m_cue)
            Mix_FreeChunk(m_cue);
        m_cue = chunk;
        Mix_PlayChannel(CueChannel, chunk ? chunk : m_chime, 0);
    }

private:
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_lock);
                m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
            {
                std::lock_guard lock(m_lock);
                ++m_finished;
            }
            m_done.notify_all();
        }
    }

    bool openDevice() {
        if (m_tried)
            return m_open;
        m_tried = true;
        std::lock_guard lock(sdlLock());
        if (!startSdlAudio())
            return false;
        if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, 2, DeviceFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(1);
        m_chimeSamples = makeChime();
        m_chime = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_chimeSamples.data()),
                                    Uint32(m_chimeSamples.size() * sizeof(Sint16)));
        m_open = true;
        return true;
    }

    void shutDown() {
        if (!m_open)
            return;
        detach();
        Mix_HaltChannel(-1);
        if (m_cue)
            Mix_FreeChunk(m_cue);
        m_cue = nullptr;
        if (m_chime)
            Mix_FreeChunk(m_chime);
        m_chime = nullptr;
        std::lock_guard lock(sdlLock());
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_open = false;
    }

    // SDL's audio thread: the music's frames into the device's buffer, the
    // cue channel is mixed over them afterwards.
    static void mixMusic(void* self, Uint8* stream, int bytes) {
        static_cast<Worker*>(self)->renderMusic(reinterpret_cast<Sint16*>(stream),
                                                bytes / int(2 * sizeof(Sint16)));
    }

    void renderMusic(Sint16* out, int frames) {
        while (frames > 0) {
            const int n = std::min(frames, int(std::size(m_left)));
            m_engine->render(m_left, m_right, n);
            for (int i = 0; i < n; ++i) {
                out[2 * i] = Sint16(std::lround(std::clamp(m_left[i], -1.0f, 1.0f) * 32767));
                out[2 * i + 1] = Sint16(std::lround(std::clamp(m_right[i], -1.0f, 1.0f) * 32767));
            }
            out += 2 * n;
            frames -= n;
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_jobs;
    quint64 m_posted = 0;
    quint64 m_finished = 0;
    bool m_quit = false;

    // Owned by the worker thread (the engine also by the audio thread while
    // the hook is installed).
    bool m_tried = false;
    std::atomic<bool> m_open{false};
    std::shared_ptr<MidiEngine> m_engine;
    Mix_Chunk* m_cue = nullptr;
    Mix_Chunk* m_chime = nullptr;
    std::vector<Sint16> m_chimeSamples;
    float m_left[DeviceFrames] = {};
    float m_right[DeviceFrames] = {};

    std::thread m_thread;
};

SoundDevice::SoundDevice() : m_worker(std::make_unique<Worker>()) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::attach(std::shared_ptr<MidiEngine> engine) {
    m_worker->post([w = m_worker.get(), engine = std::move(engine)]() mutable {
        w->attach(std::move(engine));
    });
}

void SoundDevice::detach() {
    m_worker->post([w = m_worker.get()] { w->detach(); });
}

void SoundDevice::playCue(const QString& path) {
    m_worker->post([w = m_worker.get(), path] { w->playCue(path); });
}

bool SoundDevice::settle(int milliseconds) {
    return m_worker->settle(milliseconds);
}

bool SoundDevice::isOpen() const {
    return m_worker->isOpen();
}

void DeviceCues::play(const QString& fileName) {
    m_device.playCue(QDir::current().absoluteFilePath(fileName));
}

int SdlCaptureDevices::count() {
    std::lock_guard lock(sdlLock());
    silenceAudioLibraries();
    return countSdlCaptureDevices();
}
