#include "soundmodule.h"

#include "midipiece.h"
#include "soundentry.h"
#include "verror.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// What the system's loader cannot be trusted with: a file that is not a
// regular one (opening a pipe would wait for a writer for ever), and a
// library cut short, whose missing pages would be read, and the process
// killed, in the middle of the load. Empty when the file can be handed to the
// loader, which reports every other fault itself.
std::string unloadable(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string(); // the loader says why
    std::string problem;
    struct stat info = {};
    Elf64_Ehdr header = {};
    if (fstat(fd, &info) != 0) {
        problem = path + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = path + ": not a regular file";
    } else if (pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header) &&
               std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
               header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_phentsize == sizeof(Elf64_Phdr)) {
        const auto size = std::uint64_t(info.st_size);
        std::vector<Elf64_Phdr> segments(header.e_phnum);
        const auto bytes = ssize_t(segments.size() * sizeof(Elf64_Phdr));
        if (pread(fd, segments.data(), size_t(bytes), off_t(header.e_phoff)) == bytes) {
            for (const Elf64_Phdr& segment : segments) {
                if (segment.p_type == PT_LOAD &&
                    (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
                    problem = path + ": file too short (" + std::to_string(size) +
                              " bytes, its contents reach byte " +
                              std::to_string(segment.p_offset + segment.p_filesz) + ")";
                    break;
                }
            }
        }
    }
    close(fd);
    return problem;
}

// The counting program's answer: a number and a line break, nothing else.
std::optional<int> countIn(std::string_view output) {
    if (output.empty() || output.back() != '\n')
        return std::nullopt;
    output.remove_suffix(1);
    if (output.empty() ||
        !std::all_of(output.begin(), output.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int count = 0;
    const auto [end, error] = std::from_chars(output.data(), output.data() + output.size(), count);
    if (error != std::errc() || end != output.data() + output.size())
        return std::nullopt;
    return count;
}

} // namespace

// The counting program while it runs: started with the program's environment,
// its input from /dev/null, its output into a pipe that only it and this
// object hold, its complaints (libasound prints its own on a machine without
// a sound card) thrown away. Only the first count waits for it, and every
// way out of the wait leaves it reaped.
class SoundModule::Counter {
public:
    Counter(const std::string& path, std::chrono::milliseconds deadline)
        : m_deadline(std::chrono::steady_clock::now() + deadline) {
        if (path.empty())
            return;
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0)
            return;
        m_cancel = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = -1;
        if (m_cancel >= 0 &&
            posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ) == 0) {
            m_pid = pid;
            m_output = pipe[0];
        } else {
            close(pipe[0]);
        }
        close(pipe[1]);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Counter() {
        stop();
        if (m_output >= 0)
            close(m_output);
        if (m_cancel >= 0)
            close(m_cancel);
    }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    // The count, when the program ended well with a well-formed answer
    // before the deadline; otherwise none, and the program is stopped.
    std::optional<int> answer() {
        std::string output;
        const bool whole = readAll(output);
        int status = 0;
        if (!whole || !ended(status)) {
            stop();
            return std::nullopt;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        return countIn(output);
    }

    // From any thread: the answer is no longer wanted, and the wait ends.
    void cancel() {
        m_cancelled = true;
        if (m_cancel >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(m_cancel, &one, sizeof one);
        }
    }

    // Kills the program if it still runs, and reaps it.
    void stop() {
        if (m_pid < 0)
            return;
        kill(m_pid, SIGKILL);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }

private:
    // A longer answer is not one.
    static constexpr std::size_t LongestAnswer = 32;
    // How often the end of the program is looked for where the system
    // cannot tell it (no pidfd), in milliseconds.
    static constexpr int Moment = 5;

    // Waits for `fd` to become readable, or for the deadline or a
    // cancellation; whether it has. Without `fd` (-1), waits a moment only.
    bool readable(int fd) const {
        for (;;) {
            if (m_cancelled)
                return false;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                m_deadline - std::chrono::steady_clock::now());
            if (left.count() < 0)
                return false;
            const auto longest = fd < 0 ? Moment : INT_MAX;
            pollfd watched[] = {{fd, POLLIN, 0}, {m_cancel, POLLIN, 0}};
            const int ready = poll(
                watched, 2, int(std::min<std::chrono::milliseconds::rep>(left.count(), longest)));
            if (ready < 0 && errno != EINTR)
                return false;
            if (ready > 0)
                return watched[0].revents != 0 && watched[1].revents == 0;
            if (ready == 0 && left.count() > longest)
                return true;
            if (ready == 0 && left.count() == 0)
                return false;
        }
    }

    // The program's whole output, up to its end; false when it does not end
    // in time or is too long to be an answer.
    bool readAll(std::string& output) const {
        if (m_pid < 0)
            return false;
        for (;;) {
            if (!readable(m_output))
                return false;
            char piece[LongestAnswer + 1];
            const ssize_t got = read(m_output, piece, sizeof piece);
            if (got == 0)
                return true;
            if (got < 0 && errno != EINTR && errno != EAGAIN)
                return false;
            if (got > 0)
                output.append(piece, std::size_t(got));
            if (output.size() > LongestAnswer)
                return false;
        }
    }

    // Reaps the program once its output has ended, waiting for its end until
    // the deadline; false when it still runs then.
    bool ended(int& status) {
        const int process = int(syscall(SYS_pidfd_open, m_pid, 0));
        bool reaped = false;
        for (;;) {
            const pid_t done = waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_pid = -1;
                reaped = true;
                break;
            }
            if (done < 0 && errno != EINTR) {
                // Reaped by the system already (SIGCHLD ignored): its status
                // is unknown.
                m_pid = -1;
                break;
            }
            if (done == 0 && !readable(process))
                break;
        }
        if (process >= 0)
            close(process);
        return reaped;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    int m_cancel = -1;
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_cancelled{false};
};

namespace {

QString moduleProblemText(const std::string& problem) {
    return QStringLiteral("Не удается загрузить звуковой модуль программы, музыка и звуки "
                          "отключены.\n\n%1")
        .arg(QString::fromLocal8Bit(problem));
}

} // namespace

// The music as the windows see it. Until the module has been loaded it keeps
// the piece and the state the commands asked for (playing, paused, stopped),
// and notifies the end of each play as the module's player would; when the
// load has ended it opens the module's player, made on the GUI thread, on
// that piece and brings it to that state, and forwards everything from then
// on.
class SoundModule::Music final : public MusicPlayer {
public:
    explicit Music(SoundModule& module) : m_module(module) {}

    void open(const QString& fileName) override {
        if (!m_handedOver && m_module.hasLoaded())
            handOver();
        if (m_handedOver) {
            if (!m_real)
                throw VError(moduleProblemText(m_module.loaded().problem));
            m_real->open(fileName);
            return;
        }
        close();
        // Refused here as the module's player would refuse it.
        openMidiPiece(fileName);
        m_fileName = fileName;
        m_mode = Mode::Stopped;
    }
    bool isOpen() const override { return m_real ? m_real->isOpen() : m_mode != Mode::NotOpen; }
    void play() override {
        if (m_real)
            return m_real->play();
        if (m_mode == Mode::NotOpen)
            return;
        if (m_mode == Mode::Playing)
            notifyLater(NotifyValue::Superseded);
        m_mode = Mode::Playing;
    }
    void pause() override {
        if (m_real)
            return m_real->pause();
        if (m_mode == Mode::Paused)
            return resume();
        if (m_mode != Mode::Playing)
            return;
        m_mode = Mode::Paused;
        notifyLater(NotifyValue::Aborted);
    }
    void resume() override {
        if (m_real)
            return m_real->resume();
        if (m_mode == Mode::Paused || m_mode == Mode::Stopped)
            play();
    }
    // Before the module nothing has moved from the beginning.
    void rewind() override {
        if (m_real)
            return m_real->rewind();
        stopHere();
    }
    void stop() override {
        if (m_real)
            return m_real->stop();
        stopHere();
    }
    void close() override {
        if (m_real)
            return m_real->close();
        stopHere();
        m_mode = Mode::NotOpen;
        m_fileName.clear();
    }

    // On the GUI thread, once the load has ended: the module's player takes
    // over, or the piece opened meanwhile is refused with the module's
    // problem. Once only.
    void handOver() {
        if (m_handedOver)
            return;
        m_handedOver = true;
        const Mode mode = m_mode;
        const QString fileName = m_fileName;
        m_mode = Mode::NotOpen;
        m_fileName.clear();
        const Loaded& loaded = m_module.loaded();
        if (!loaded.sound) {
            if (mode != Mode::NotOpen)
                fail(moduleProblemText(loaded.problem));
            return;
        }
        m_real = &loaded.sound->music();
        // The window sets its handlers here; the module's player calls them.
        m_real->onNotify = [this](NotifyValue value) {
            // The end of a play that was cut short here already.
            if (m_alreadyNotified > 0 && value == NotifyValue::Aborted) {
                --m_alreadyNotified;
                return;
            }
            if (onNotify)
                onNotify(value);
        };
        m_real->onFailure = [this](const QString& text) {
            fail(text);
        };
        if (mode == Mode::NotOpen)
            return;
        try {
            m_real->open(fileName);
        } catch (const VError& e) {
            return fail(e.text());
        } catch (const std::exception& e) {
            return fail(QString::fromLocal8Bit(e.what()));
        }
        if (mode == Mode::Playing || mode == Mode::Paused)
            m_real->play();
        if (mode == Mode::Paused) {
            m_real->pause();
            ++m_alreadyNotified;
        }
    }

private:
    enum class Mode { NotOpen, Stopped, Playing, Paused };

    void stopHere() {
        if (m_mode == Mode::Playing)
            notifyLater(NotifyValue::Aborted);
        if (m_mode != Mode::NotOpen)
            m_mode = Mode::Stopped;
    }

    void notifyLater(NotifyValue value) {
        QMetaObject::invokeMethod(
            qApp,
            [alive = std::weak_ptr<bool>(m_module.m_alive), this, value] {
                if (alive.lock() && onNotify)
                    onNotify(value);
            },
            Qt::QueuedConnection);
    }

    void fail(const QString& text) {
        if (onFailure)
            onFailure(text);
    }

    SoundModule& m_module;
    bool m_handedOver = false;
    MusicPlayer* m_real = nullptr;
    Mode m_mode = Mode::NotOpen;
    QString m_fileName;
    int m_alreadyNotified = 0;
};

class SoundModule::Cues final : public SoundCues {
public:
    explicit Cues(SoundModule& module) : m_module(module) {}
    void play(const QString& fileName) override {
        if (const Loaded& loaded = m_module.loaded(); loaded.sound)
            loaded.sound->cues().play(fileName);
    }

private:
    SoundModule& m_module;
};

// The first count is the counting program's, when it gives one; any other is
// made anew through the module.
class SoundModule::Capture final : public CaptureDevices {
public:
    explicit Capture(SoundModule& module) : m_module(module) {}
    int count() override {
        {
            std::lock_guard lock(m_firstLock);
            if (!m_asked) {
                m_asked = true;
                if (const std::optional<int> answer = m_module.m_counter->answer())
                    return *answer;
            }
        }
        const Loaded& loaded = m_module.loaded();
        return loaded.sound ? loaded.sound->capture().count() : 0;
    }

private:
    SoundModule& m_module;
    std::mutex m_firstLock;
    bool m_asked = false;
};

SoundModule::SoundModule(std::string path, const std::string& counter,
                         std::chrono::milliseconds deadline, Load load)
    : m_path(std::move(path)), m_counter(std::make_unique<Counter>(counter, deadline)),
      m_done(m_loadEnded.get_future().share()), m_music(std::make_unique<Music>(*this)),
      m_cues(std::make_unique<Cues>(*this)), m_capture(std::make_unique<Capture>(*this)) {
    if (load == Load::AtOnce)
        startLoading();
}

SoundModule::~SoundModule() {
    // Nobody waits for the count any more.
    m_counter->cancel();
    {
        std::lock_guard lock(m_startLock);
        if (m_loader.joinable())
            m_loader.join();
    }
    // What the loader's thread left for the GUI thread finds nobody.
    m_alive.reset();
    // The services go while the proxies that forward to them are still here.
    m_loaded.sound.reset();
}

void SoundModule::startLoading() {
    std::lock_guard lock(m_startLock);
    if (m_loader.joinable())
        return;
    m_loader = std::thread([this] {
        m_loaded = load(m_path);
        // The music player belongs to the GUI thread, which takes over there;
        // asked before the end of the load is told, so that whoever has seen
        // the end finds the take-over waiting in the GUI thread's queue.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(
                qApp,
                [alive = std::weak_ptr<bool>(m_alive), music = m_music.get()] {
                    if (alive.lock())
                        music->handOver();
                },
                Qt::QueuedConnection);
        m_loadEnded.set_value();
    });
}

namespace {

std::string inProgramFolder(const char* name) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    return (program.parent_path() / name).string();
}

} // namespace

std::string SoundModule::besideProgram() {
    return inProgramFolder(VIRDANA_SOUND_MODULE);
}

std::string SoundModule::counterBesideProgram() {
    return inProgramFolder(VIRDANA_CAPTURE_COUNT);
}

MusicPlayer& SoundModule::music() {
    return *m_music;
}

SoundCues& SoundModule::cues() {
    return *m_cues;
}

CaptureDevices& SoundModule::capture() {
    return *m_capture;
}

QString SoundModule::problem() {
    return QString::fromLocal8Bit(loaded().problem);
}

const SoundModule::Loaded& SoundModule::loaded() {
    startLoading();
    m_done.wait();
    return m_loaded;
}

bool SoundModule::hasLoaded() const {
    return m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SoundModule::Loaded SoundModule::load(const std::string& path) {
    Loaded result;
    if (path.empty()) {
        result.problem = "the program's own folder is unknown (/proc/self/exe)";
        return result;
    }
    result.problem = unloadable(path);
    if (!result.problem.empty())
        return result;
    // Kept to itself, so that the program's own symbols are never looked up
    // through the sound libraries. Bound lazily: binding every function of
    // the libraries at once would hold the system loader, which the toolkit
    // needs meanwhile for its own plugins, for longer.
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        result.problem = dlerror();
        return result;
    }
    dlerror();
    const auto entry = reinterpret_cast<SoundEntry>(dlsym(handle, SoundEntryName));
    if (!entry) {
        const char* why = dlerror();
        result.problem = why ? why : path + ": " + SoundEntryName + " is null";
        dlclose(handle);
        return result;
    }
    // From here on the module stays to the end of the process: its services
    // and the sound libraries' own threads may outlive these objects.
    try {
        result.sound.reset(entry(SoundEntryVersion));
        if (!result.sound) {
            result.problem = path + ": a module of another version of the program";
            return result;
        }
    } catch (const std::exception& e) {
        result.sound.reset();
        result.problem = path + ": " + e.what();
    }
    return result;
}
