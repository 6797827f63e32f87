// Sound that really reaches an output: a private PulseAudio server with a
// null sink whose monitor is recorded. The main window's music plays, its
// switch silences it, a second click brings it back from where it stopped;
// the cues sound, a missing one gives the program's chime, and a new cue cuts
// off the old. The count of capture devices sees the server's source and
// none of SDL's stand-ins.
#include "app/mainform.h"
#include "app/program.h"
#include "midifixture.h"
#include "platform/mediaplayer.h"
#include "platform/sounddevice.h"
#include "soundserver.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>

namespace {

constexpr double Low = 440.0;   // A4, the first two seconds
constexpr double High = 1318.5; // E6, the twenty after them

// Two seconds of A4, then twenty of E6, in quarter-second notes: a restart
// from the beginning would be heard as the A.
QByteArray lowThenHigh() {
    QList<fixture::Note> notes;
    const int step = fixture::Division / 2;
    for (int i = 0; i < 88; ++i)
        notes.append({i * step, step - 20, i < 8 ? 69 : 88});
    return fixture::midiPiece(notes, 88 * step);
}

} // namespace

class TestAudioOutput : public QObject {
    Q_OBJECT
    std::unique_ptr<SoundServer> server;

private slots:
    void initTestCase() {
        server = std::make_unique<SoundServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->problem()));
    }
    void cleanupTestCase() { server.reset(); }

    void captureDevicesOfRealDriversOnly() {
        struct sigaction before = {}, after = {};
        sigaction(SIGTERM, nullptr, &before);
        QVERIFY(SdlCaptureDevices().count() >= 1);
        // SDL leaves the end of the session to the program.
        sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
        // SDL's dummy driver invents a capture device; it counts as none.
        qputenv("SDL_AUDIODRIVER", "dummy");
        const int dummy = SdlCaptureDevices().count();
        qunsetenv("SDL_AUDIODRIVER");
        QCOMPARE(dummy, 0);
    }

    void switchSilencesTheMusicAndBringsItBack() {
        SoundDevice device;
        TMediaPlayer player(&device);
        SdlCaptureDevices capture;
        DataFiles files = standardDataFiles();
        files["plain.mid"] = lowThenHigh();
        TestProgram program(files, [&](FakeServices& f) {
            f.services.music = &player;
            f.services.capture = &capture;
        });
        auto* musBox = child<QCheckBox>(MainBox, "MusBox");
        QVERIFY(musBox->isEnabled());
        MainBox->show();
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 3 * fixture::TicksPerSecond, 15000);
        auto heard = server->recordUntil(0.5, loud);
        qInfo("playing: %.1f dBFS", decibels(rmsOf(heard)));
        QVERIFY(loud(heard));
        QVERIFY(toneLevel(heard, High) > 10 * toneLevel(heard, Low));

        musBox->click();
        heard = server->recordUntil(0.3, silent);
        qInfo("switched off: %.1f dBFS", decibels(rmsOf(heard)));
        QVERIFY(silent(heard));
        const int paused = player.position();
        QTest::qWait(300);
        QCOMPARE(player.position(), paused);

        // Back from where it stopped: the high notes, not the low ones of the
        // beginning.
        musBox->click();
        heard = server->recordUntil(0.5, loud);
        qInfo("switched on: %.1f dBFS", decibels(rmsOf(heard)));
        QVERIFY(loud(heard));
        QVERIFY(toneLevel(heard, High) > 10 * toneLevel(heard, Low));
        QVERIFY(player.position() >= paused);

        MainBox->close();
        QVERIFY(!player.isOpen());
        QVERIFY(device.settle(5000));
        QVERIFY(silent(server->recordUntil(0.3, silent)));
    }

    void cuesSoundAndCutEachOtherOff() {
        SoundDevice device;
        DeviceCues cues(device);
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(VIRDANA_SOURCE_DIR "/data"));
        cues.play("temple.wav");
        QDir::setCurrent(previous);
        auto heard = server->recordUntil(0.3, loud);
        qInfo("temple.wav: %.1f dBFS", decibels(rmsOf(heard)));
        QVERIFY(loud(heard));
        // The bell would ring for seconds more; the chime of a missing file
        // replaces it and is over within a quarter of a second, so silence
        // comes well before the bell's own end.
        cues.play("no such cue.wav");
        QVERIFY(device.settle(5000));
        heard = server->recordUntil(0.3, silent, 1500);
        qInfo("after the chime: %.1f dBFS", decibels(rmsOf(heard)));
        QVERIFY(silent(heard));
        QVERIFY(device.isOpen());
    }
};

QTEST_MAIN(TestAudioOutput)
#include "tst_audiooutput.moc"
