#include "soundmodule.h"

#include "soundentry.h"
#include "verror.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

} // namespace

// The module's music player, made on the first open, on the GUI thread.
class SoundModule::Music final : public MusicPlayer {
public:
    explicit Music(SoundModule& module) : m_module(module) {}

    void open(const QString& fileName) override { real().open(fileName); }
    bool isOpen() const override { return m_real && m_real->isOpen(); }
    // Until a piece is open every command does nothing, as on a closed player.
    void play() override {
        if (m_real)
            m_real->play();
    }
    void pause() override {
        if (m_real)
            m_real->pause();
    }
    void resume() override {
        if (m_real)
            m_real->resume();
    }
    void rewind() override {
        if (m_real)
            m_real->rewind();
    }
    void stop() override {
        if (m_real)
            m_real->stop();
    }
    void close() override {
        if (m_real)
            m_real->close();
    }

private:
    MusicPlayer& real() {
        if (m_real)
            return *m_real;
        const Loaded& loaded = m_module.loaded();
        if (!loaded.sound)
            throw VError(QStringLiteral("Не удается загрузить звуковой модуль программы, музыка и "
                                        "звуки отключены.\n\n%1")
                             .arg(QString::fromLocal8Bit(loaded.problem)));
        m_real = &loaded.sound->music();
        // The window sets its handler here; the module's player calls it.
        m_real->onNotify = [this](NotifyValue value) {
            if (onNotify)
                onNotify(value);
        };
        return *m_real;
    }

    SoundModule& m_module;
    MusicPlayer* m_real = nullptr;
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

// The first count is the one made beside the start; a later one counts anew.
class SoundModule::Capture final : public CaptureDevices {
public:
    explicit Capture(SoundModule& module) : m_module(module) {}
    int count() override {
        const Loaded& loaded = m_module.loaded();
        if (!loaded.sound)
            return 0;
        if (!m_counted.exchange(true))
            return loaded.captureDevices;
        return loaded.sound->capture().count();
    }

private:
    SoundModule& m_module;
    std::atomic<bool> m_counted{false};
};

SoundModule::SoundModule(std::string path)
    : m_music(std::make_unique<Music>(*this)), m_cues(std::make_unique<Cues>(*this)),
      m_capture(std::make_unique<Capture>(*this)) {
    std::promise<void> done;
    m_done = done.get_future().share();
    m_loader = std::thread([this, path = std::move(path), done = std::move(done)]() mutable {
        m_loaded = load(path);
        done.set_value();
    });
}

SoundModule::~SoundModule() {
    m_loader.join();
    // The services go while the proxies that forward to them are still here.
    m_loaded.sound.reset();
}

std::string SoundModule::besideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string();
    return (program.parent_path() / VIRDANA_SOUND_MODULE).string();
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
    m_done.wait();
    return m_loaded;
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
        result.captureDevices = result.sound->capture().count();
    } catch (const std::exception& e) {
        result.sound.reset();
        result.problem = path + ": " + e.what();
    }
    return result;
}
