// The sound module as the program uses it. The program itself needs none of
// the sound libraries; it finds its module beside it and plays its music
// through it. A module that cannot be loaded leaves the run silent, as on a
// machine without sound, and is reported once with the system's reason; the
// faults of a loaded module reach the windows as they are. The capture
// devices are counted by the program's counting program, so that the
// program's own process starts SDL's audio only to play; whatever goes wrong
// with the counting program, the module counts instead, and no process is
// left behind. The main window is made and shown before the module is
// loaded: the music keeps what it was asked meanwhile and hands it over, and
// what fails only then reaches the window once.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/midipiece.h"
#include "platform/soundmodule.h"
#include "platform/verror.h"
#include "soundserver.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace std::chrono_literals;

// Every start of SDL's audio in this process. The test exports this
// function, and the module's calls are bound to it before SDL's own, to
// which it passes them on.
namespace {
std::atomic<int> sdlAudioStarts{0};
constexpr std::uint32_t SdlInitAudio = 0x10;
} // namespace

extern "C" int SDL_InitSubSystem(std::uint32_t flags) {
    if (flags & SdlInitAudio)
        ++sdlAudioStarts;
    using Init = int (*)(std::uint32_t);
    // SDL came with the module.
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto real = sdl ? reinterpret_cast<Init>(dlsym(sdl, "SDL_InitSubSystem")) : nullptr;
    if (sdl)
        dlclose(sdl);
    return real ? real(flags) : -1;
}

namespace {

const QString Program = QStringLiteral(PROGRAM);
const QString Module = QStringLiteral(SOUND_MODULE);
const QString Counter = QStringLiteral(CAPTURE_COUNT);

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The processes whose parent is this one, zombies included.
QStringList childProcesses() {
    QStringList children;
    const QByteArray self = QByteArray::number(qint64(getpid()));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (command) state ppid ...
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1] == self)
            children << QString::fromLatin1(line.left(line.lastIndexOf(')') + 1));
    }
    return children;
}

// A stand-in for the counting program: a shell script.
QString standIn(const QTemporaryDir& dir, const QString& name, const QByteArray& script) {
    const QString path = dir.filePath(name);
    writeFile(path, "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The standard output of a command that must succeed.
QString outputOf(const QString& command, const QStringList& arguments) {
    QProcess process;
    process.start(command, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(command), qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The libraries a file names in its dynamic section (DT_NEEDED).
QStringList neededBy(const QString& file) {
    QStringList names;
    const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[(.+)\])"));
    for (const auto& line : outputOf(QStringLiteral("readelf"), {"-d", file}).split('\n'))
        if (const auto match = needed.match(line); match.hasMatch())
            names << match.captured(1);
    return names;
}

bool anyStartsWith(const QStringList& names, const QString& prefix) {
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return name.startsWith(prefix); });
}

// The library that holds Qt's own qVersion(): loadable, but not a sound module.
QString qtCoreLibrary() {
    Dl_info info = {};
    dladdr(reinterpret_cast<void*>(&qVersion), &info);
    return QFile::decodeName(info.dli_fname);
}

// The standard data files with the program's piece.
DataFiles withMusic() {
    DataFiles files = standardDataFiles();
    QFile piece(QStringLiteral(VIRDANA_SOURCE_DIR "/data/plain.mid"));
    if (!piece.open(QIODevice::ReadOnly))
        qFatal("no plain.mid in the sources");
    files[QStringLiteral("plain.mid")] = piece.readAll();
    return files;
}

// The program's services for the sound: those of `sound`.
std::function<void(FakeServices&)> soundOf(SoundModule& sound) {
    return [&sound](FakeServices& f) {
        f.services.music = &sound.music();
        f.services.cues = &sound.cues();
        f.services.capture = &sound.capture();
    };
}

// Whether the library at `path` is loaded in this process.
bool isLoaded(const QString& path) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// What the recording module at `path` was asked since the last call.
QStringList takeRequests(const QString& path = QStringLiteral(RECORDING_MODULE)) {
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!module)
        return {};
    using Requests = QStringList* (*)();
    const auto requests = reinterpret_cast<Requests>(dlsym(module, "virdana_recorded_requests"));
    dlclose(module);
    return requests ? std::exchange(*requests(), {}) : QStringList();
}

} // namespace

class TestSoundModule : public QObject {
    Q_OBJECT
    QTemporaryDir faulty;
    QTemporaryDir counters;

private slots:
    void initTestCase() { QVERIFY(counters.isValid()); }

    void programNeedsNoSoundLibrary_data() {
        QTest::addColumn<QString>("library");
        QTest::newRow("SDL2") << "libSDL2-2.0.so";
        QTest::newRow("SDL2_mixer") << "libSDL2_mixer-2.0.so";
        QTest::newRow("FluidSynth") << "libfluidsynth.so";
        QTest::newRow("ALSA") << "libasound.so";
    }
    void programNeedsNoSoundLibrary() {
        QFETCH(QString, library);
        QVERIFY2(anyStartsWith(neededBy(Module), library), "the module does not need it");
        QVERIFY2(!anyStartsWith(neededBy(Program), library), "the program needs it");
        // Nor does any library the program needs.
        QVERIFY2(!outputOf(QStringLiteral("ldd"), {Program}).contains(library),
                 "the program loads it at start");
    }

    void faultyModuleLeavesTheRunSilent_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        QVERIFY(faulty.isValid());
        QTest::newRow("missing") << faulty.filePath("none.so") << "No such file or directory";
        const QString text = faulty.filePath("text.so");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("Not a library, only a few lines of text\n").repeated(8));
        file.close();
        QTest::newRow("not a library") << text << "invalid ELF header";
        // Loading a library cut short would read pages that are not there.
        QFile whole(Module);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QString cut = faulty.filePath("cut.so");
        QFile part(cut);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(whole.read(16384));
        part.close();
        QTest::newRow("cut short") << cut << "file too short";
        // Opening a pipe would wait for a writer.
        const QString pipe = faulty.filePath("pipe.so");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QTest::newRow("a pipe") << pipe << "not a regular file";
        QTest::newRow("not ours") << qtCoreLibrary() << "undefined symbol: virdana_sound_create";
    }
    void faultyModuleLeavesTheRunSilent() {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        // Whatever the counting program says.
        SoundModule sound(local(module), local(standIn(counters, "three", "echo 3")),
                          SoundModule::CountDeadline, SoundModule::Load::OnRequest);
        TestProgram program(withMusic(), soundOf(sound));
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        const auto& boxes = program.fakes.messages.boxes;
        // The window is made before the module is loaded.
        QVERIFY(musBox->isEnabled());
        QCOMPARE(boxes.size(), 0);
        sound.startLoading();
        QVERIFY(sound.problem().contains(reason));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!musBox->isChecked());
        QVERIFY(!musBox->isEnabled());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, QStringLiteral("errorBox"));
        QVERIFY2(boxes[0].text.startsWith("Не удается загрузить звуковой модуль") &&
                     boxes[0].text.contains(reason),
                 qPrintable(boxes[0].text));
        // The rest of the start went on.
        QCOMPARE(program.state.Texts.TellBox.count(), 64);
        QVERIFY(!sound.music().isOpen());
        QCOMPARE(sound.capture().count(), 0);
        QCOMPARE(childProcesses(), QStringList());
        sound.cues().play(QStringLiteral("temple.wav"));
        MainBox->close();
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
    }

    // A piece that was there when the window opened it and is gone when the
    // module comes is reported as a missing piece would have been at once.
    void aPieceLostBeforeTheModuleIsReportedOnce() {
        SoundModule sound(local(Module), local(standIn(counters, "three", "echo 3")),
                          SoundModule::CountDeadline, SoundModule::Load::OnRequest);
        TestProgram program(withMusic(), soundOf(sound));
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        QVERIFY(sound.music().isOpen());
        QVERIFY(QFile::remove(program.path(QStringLiteral("plain.mid"))));
        QString early;
        try {
            openMidiPiece(QStringLiteral("plain.mid"));
        } catch (const VError& e) {
            early = e.text();
        }
        QVERIFY(!early.isEmpty());
        sound.startLoading();
        QCOMPARE(sound.problem(), QString());
        QCoreApplication::sendPostedEvents();
        const auto& boxes = program.fakes.messages.boxes;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, errorBoxText(early));
        QVERIFY(!musBox->isChecked());
        QVERIFY(!musBox->isEnabled());
        QVERIFY(!sound.music().isOpen());
        MainBox->close();
        QCOMPARE(boxes.size(), 1);
    }

    // The window is made, shown and its music started on the counting
    // program's answer alone; the module, loaded afterwards, takes up the
    // piece and plays it.
    void theWindowComesBeforeTheModule() {
        QTemporaryDir copies;
        const QString module = copies.filePath(QStringLiteral("sound.so"));
        QVERIFY(QFile::copy(QStringLiteral(RECORDING_MODULE), module));
        SoundModule sound(local(module), local(standIn(counters, "three", "echo 3")),
                          SoundModule::CountDeadline, SoundModule::Load::OnRequest);
        TestProgram program(withMusic(), soundOf(sound));
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        MainBox->show();
        QCoreApplication::processEvents();
        QVERIFY(musBox->isChecked());
        QVERIFY(musBox->isEnabled());
        QVERIFY(sound.music().isOpen());
        QCOMPARE(program.fakes.messages.boxes.size(), 0);
        QVERIFY(!isLoaded(module));
        sound.startLoading();
        QCOMPARE(sound.problem(), QString());
        QCoreApplication::sendPostedEvents();
        QVERIFY(isLoaded(module));
        QCOMPARE(takeRequests(module), QStringList({"open plain.mid", "play"}));
        MainBox->close();
        QCOMPARE(takeRequests(module), QStringList({"stop", "close"}));
    }

    // What the music was asked before the module came is what it does then.
    void theMusicTakesUpItsState_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("notified"); // A: aborted, S: superseded
        const QString open = QStringLiteral("open plain.mid");
        QTest::newRow("playing") << QStringList{"open", "play"} << QStringList{open, "play"} << "";
        QTest::newRow("paused") << QStringList{"open", "play", "pause"}
                                << QStringList{open, "play", "pause"} << "A";
        QTest::newRow("paused and resumed")
            << QStringList{"open", "play", "pause", "resume"} << QStringList{open, "play"} << "A";
        QTest::newRow("played again")
            << QStringList{"open", "play", "play"} << QStringList{open, "play"} << "S";
        QTest::newRow("stopped") << QStringList{"open", "play", "stop"} << QStringList{open} << "A";
        QTest::newRow("rewound") << QStringList{"open", "play", "rewind"} << QStringList{open}
                                 << "A";
        QTest::newRow("closed") << QStringList{"open", "play", "close"} << QStringList{} << "A";
        QTest::newRow("never opened") << QStringList{"play", "pause"} << QStringList{} << "";
    }
    void theMusicTakesUpItsState() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, requests);
        QFETCH(QString, notified);
        TestFolder folder(withMusic());
        SoundModule sound(local(QStringLiteral(RECORDING_MODULE)),
                          local(standIn(counters, "three", "echo 3")), SoundModule::CountDeadline,
                          SoundModule::Load::OnRequest);
        MusicPlayer& music = sound.music();
        QString heard;
        music.onNotify = [&heard](NotifyValue value) {
            heard += value == NotifyValue::Aborted      ? 'A'
                     : value == NotifyValue::Superseded ? 'S'
                                                        : 'E';
        };
        const std::map<QString, std::function<void()>> command = {
            {"open",
             [&] {
                 music.open(QStringLiteral("plain.mid"));
             }},
            {"play",
             [&] {
                 music.play();
             }},
            {"pause",
             [&] {
                 music.pause();
             }},
            {"resume",
             [&] {
                 music.resume();
             }},
            {"stop",
             [&] {
                 music.stop();
             }},
            {"rewind",
             [&] {
                 music.rewind();
             }},
            {"close",
             [&] {
                 music.close();
             }},
        };
        for (const QString& name : commands)
            command.at(name)();
        takeRequests();
        sound.startLoading();
        QCOMPARE(sound.problem(), QString());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(takeRequests(), requests);
        QCOMPARE(music.isOpen(), !requests.isEmpty());
        QCOMPARE(heard, notified);
    }

    // The window may close, and the program end, whether the module's load
    // has not started, is running or has ended.
    void closingDoesNotWaitForTheModule_data() {
        QTest::addColumn<int>("stage"); // 0: not started, 1: running, 2: ended
        QTest::newRow("not started") << 0;
        QTest::newRow("loading") << 1;
        QTest::newRow("loaded") << 2;
    }
    void closingDoesNotWaitForTheModule() {
        QFETCH(int, stage);
        takeRequests();
        {
            SoundModule sound(local(QStringLiteral(RECORDING_MODULE)),
                              local(standIn(counters, "three", "echo 3")),
                              SoundModule::CountDeadline, SoundModule::Load::OnRequest);
            TestProgram program(withMusic(), soundOf(sound));
            MainBox->show();
            QCoreApplication::processEvents();
            if (stage >= 1)
                sound.startLoading();
            if (stage == 2)
                QCOMPARE(sound.problem(), QString());
            QVERIFY(MainBox->close());
            QVERIFY(!sound.music().isOpen());
            QCOMPARE(program.fakes.messages.boxes.size(), 0);
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(childProcesses(), QStringList());
        // Whatever reached the module, it ended closed.
        const QStringList requests = takeRequests();
        QVERIFY2(requests.isEmpty() || requests.endsWith("close"), qPrintable(requests.join(", ")));
    }

    // The counting program's answer is taken when it ends well with a
    // number; otherwise the module counts in this process, here with SDL's
    // stand-in driver, which counts none. Either way the counting program is
    // reaped.
    void theCountComesFromTheCounter_data() {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("answer"); // -1: none taken
        const int ample = 60000;
        auto row = [&](const char* name, const QString& counter, int answer, int deadlineMs) {
            QTest::newRow(name) << counter << deadlineMs << answer;
        };
        row("answers 3", standIn(counters, "three", "echo 3"), 3, ample);
        row("answers 0", standIn(counters, "none", "echo 0"), 0, ample);
        row("missing", counters.filePath("missing"), -1, ample);
        const QString plain = counters.filePath("plain");
        writeFile(plain, "#!/bin/sh\necho 3\n");
        row("not executable", plain, -1, ample);
        row("fails", standIn(counters, "fails", "echo 3; exit 1"), -1, ample);
        row("crashes", standIn(counters, "crashes", "echo 3; kill -SEGV $$"), -1, ample);
        row("says no number", standIn(counters, "words", "echo 3 devices"), -1, ample);
        row("negative", standIn(counters, "negative", "echo -3"), -1, ample);
        row("says nothing", standIn(counters, "silent", "exit 0"), -1, ample);
        row("no line break", standIn(counters, "unended", "printf 3"), -1, ample);
        row("never stops talking", standIn(counters, "talks", "exec yes 3"), -1, ample);
        row("too large", standIn(counters, "large", "echo 99999999999999999999"), -1, ample);
        row("stuck", standIn(counters, "stuck", "exec sleep 600"), -1, 300);
        row("stuck after its answer",
            standIn(counters, "lingers", "echo 3; exec >&-; exec sleep 600"), -1, 300);
    }
    void theCountComesFromTheCounter() {
        QFETCH(QString, counter);
        QFETCH(int, deadlineMs);
        QFETCH(int, answer);
        qputenv("SDL_AUDIODRIVER", "dummy");
        const int starts = sdlAudioStarts;
        const bool answered = answer >= 0;
        {
            SoundModule sound(local(Module), local(counter), std::chrono::milliseconds(deadlineMs),
                              SoundModule::Load::OnRequest);
            QCOMPARE(sound.capture().count(), answered ? answer : 0);
            QCOMPARE(childProcesses(), QStringList());
            // Counted in this process only when the counting program gave
            // no answer.
            QCOMPARE(sdlAudioStarts - starts, answered ? 0 : 1);
            QCOMPARE(sound.problem(), QString());
            // A later count is made anew in this process.
            QCOMPARE(sound.capture().count(), 0);
            QCOMPARE(sdlAudioStarts - starts, answered ? 1 : 2);
        }
        qunsetenv("SDL_AUDIODRIVER");
    }

    // A program that ends before its count was asked for, or while the
    // counting program still runs, neither waits for it nor counts by itself.
    void endingEarlyStopsTheCounter() {
        const int starts = sdlAudioStarts;
        {
            SoundModule sound(local(Module), local(standIn(counters, "stuck", "exec sleep 600")),
                              std::chrono::hours(1));
        }
        QCOMPARE(childProcesses(), QStringList());
        QCOMPARE(sdlAudioStarts - starts, 0);
    }

    // On a machine without a recording device the program's process does not
    // start SDL's audio at all: the main window is made, the music opened and
    // the sound switch turned off for good without it.
    void theWindowStartsNoAudioWithoutADevice() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        const int starts = sdlAudioStarts;
        SoundModule sound(local(Module), local(Counter), 60s);
        DataFiles files = standardDataFiles();
        QFile piece(QStringLiteral(VIRDANA_SOURCE_DIR "/data/plain.mid"));
        QVERIFY(piece.open(QIODevice::ReadOnly));
        files[QStringLiteral("plain.mid")] = piece.readAll();
        {
            TestProgram program(files, soundOf(sound));
            auto* musBox = child<QCheckBox>(MainBox, "MusBox");
            QVERIFY(sound.music().isOpen());
            QVERIFY(!musBox->isChecked());
            QVERIFY(!musBox->isEnabled());
            QCOMPARE(program.fakes.messages.boxes.size(), 0);
            QCOMPARE(sdlAudioStarts - starts, 0);
            MainBox->close();
        }
        qunsetenv("SDL_AUDIODRIVER");
    }

    // The counting program counts as the module does: on this machine, and
    // with a sound server that has a microphone.
    void theCounterAgreesWithTheModule_data() {
        QTest::addColumn<bool>("server");
        QTest::newRow("this machine") << false;
        QTest::newRow("sound server") << true;
    }
    void theCounterAgreesWithTheModule() {
        QFETCH(bool, server);
        std::unique_ptr<SoundServer> soundServer;
        if (server) {
            soundServer = std::make_unique<SoundServer>();
            QVERIFY2(soundServer->isRunning(), qPrintable(soundServer->problem()));
        }
        const int starts = sdlAudioStarts;
        SoundModule sound(local(Module), local(Counter), 60s);
        const int counted = sound.capture().count();
        QCOMPARE(sdlAudioStarts - starts, 0);
        QCOMPARE(sound.capture().count(), counted);
        QCOMPARE(sdlAudioStarts - starts, 1);
        if (server)
            QVERIFY(counted >= 1);
    }

    void loadedModulesFaultsReachTheWindow() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SoundModule sound(local(Module), local(Counter));
        QCOMPARE(sound.problem(), QString());
        QCOMPARE(sound.capture().count(), 0);
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(empty.path());
        QString said;
        try {
            sound.music().open(QStringLiteral("plain.mid"));
        } catch (const VError& e) {
            said = e.text();
        }
        QDir::setCurrent(previous);
        qunsetenv("SDL_AUDIODRIVER");
        QVERIFY2(said.contains("plain.mid"), qPrintable(said));
        QVERIFY(!sound.music().isOpen());
    }

    void theProgramPlaysItsMusic() {
        SoundServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.problem()));
        QTemporaryDir work;
        const QDir data(QStringLiteral(VIRDANA_SOURCE_DIR "/data"));
        for (const QString& name : data.entryList({"*.dat", "*.hlp", "*.mid", "*.wav"}))
            QVERIFY(QFile::copy(data.filePath(name), work.filePath(name)));
        // A new user's journal, as the launcher prepares it.
        QFile journal(work.filePath(QStringLiteral("Log.txt")));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.close();
        QProcess program;
        program.setWorkingDirectory(work.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(Program, {});
        QVERIFY(program.waitForStarted(10000));
        const auto heard = server.recordUntil(0.5, loud, 60000);
        qInfo("the program's music: %.1f dBFS", decibels(rmsOf(heard)));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(loud(heard));
        QVERIFY2(mapped.contains(QFile::encodeName(QFileInfo(Module).canonicalFilePath())),
                 "the module beside the program is not the one loaded");
        // The close request of the desktop session: the music ends with the
        // program.
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(silent(server.recordUntil(0.3, silent)));
    }
};

QTEST_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
