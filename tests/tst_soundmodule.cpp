// The sound module as the program uses it. The program itself needs none of
// the sound libraries; it finds its module beside it and plays its music
// through it. A module that cannot be loaded leaves the run silent, as on a
// machine without sound, and is reported once with the system's reason; the
// faults of a loaded module reach the windows as they are.
#include "app/mainform.h"
#include "app/program.h"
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

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

const QString Program = QStringLiteral(PROGRAM);
const QString Module = QStringLiteral(SOUND_MODULE);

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

} // namespace

class TestSoundModule : public QObject {
    Q_OBJECT
    QTemporaryDir faulty;

private slots:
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
        SoundModule sound(QFile::encodeName(module).toStdString());
        TestProgram program(standardDataFiles(), [&](FakeServices& f) {
            f.services.music = &sound.music();
            f.services.cues = &sound.cues();
            f.services.capture = &sound.capture();
        });
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        QVERIFY(!musBox->isChecked());
        QVERIFY(!musBox->isEnabled());
        const auto& boxes = program.fakes.messages.boxes;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, QStringLiteral("errorBox"));
        QVERIFY2(boxes[0].text.startsWith("Не удается загрузить звуковой модуль") &&
                     boxes[0].text.contains(reason),
                 qPrintable(boxes[0].text));
        // The rest of the start went on.
        QCOMPARE(program.state.Texts.TellBox.count(), 64);
        QVERIFY(sound.problem().contains(reason));
        QVERIFY(!sound.music().isOpen());
        QCOMPARE(sound.capture().count(), 0);
        sound.cues().play(QStringLiteral("temple.wav"));
        MainBox->close();
        QCOMPARE(program.fakes.messages.boxes.size(), 1);
    }

    void loadedModulesFaultsReachTheWindow() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SoundModule sound(QFile::encodeName(Module).toStdString());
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
