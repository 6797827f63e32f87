// The media player on its real synthesiser, driven on a virtual clock: the
// test renders the sound itself, so time passes only as far as it renders.
// Natural ends, pause and resume, interrupted plays, stop and close, the
// files it refuses, and the end reported from another thread.
#include "midifixture.h"
#include "platform/mediaplayer.h"
#include "platform/verror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr int Rate = MidiEngine::SampleRate;

// Renders the player's sound block by block and hands out the notifications
// in between, as the GUI thread would while the device plays.
class VirtualClock {
public:
    explicit VirtualClock(TMediaPlayer& player) : m_player(player) {
        player.onNotify = [this](NotifyValue value) {
            notes.append({value, seconds()});
            if (restartOnEnd && value == NotifyValue::Successful) {
                m_player.rewind();
                m_player.play();
            }
        };
    }

    struct Note {
        NotifyValue value;
        double at; // seconds
    };
    QList<Note> notes;
    bool restartOnEnd = false;

    double seconds() const { return double(m_sound.size()) / Rate; }

    // 10 ms blocks, an odd size, so that the synthesiser's own blocks of
    // 64 frames do not line up with them.
    void advance(double secondsMore) {
        constexpr int BlockFrames = 441;
        float left[BlockFrames], right[BlockFrames];
        const auto until = size_t(std::llround((seconds() + secondsMore) * Rate));
        while (m_sound.size() < until) {
            const int n = int(std::min<size_t>(BlockFrames, until - m_sound.size()));
            m_player.render(left, right, n);
            m_sound.insert(m_sound.end(), left, left + n);
            QCoreApplication::processEvents();
        }
    }

    // The level of the left channel between two moments.
    double rms(double from, double to) const {
        const auto a = size_t(from * Rate), b = std::min(m_sound.size(), size_t(to * Rate));
        double sum = 0;
        for (size_t i = a; i < b; ++i)
            sum += double(m_sound[i]) * m_sound[i];
        return b > a ? std::sqrt(sum / double(b - a)) : 0;
    }

    QList<NotifyValue> values() const {
        QList<NotifyValue> out;
        for (const Note& n : notes)
            out << n.value;
        return out;
    }

private:
    TMediaPlayer& m_player;
    std::vector<float> m_sound;
};

constexpr double Audible = 0.01;
constexpr double Silent = 0.0005;

QString writePiece(const QTemporaryDir& dir, const QByteArray& bytes,
                   const QString& name = QStringLiteral("piece.mid")) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the piece");
    return path;
}

// Four seconds of quarter-second notes: wherever it is resumed, a new note
// comes within a quarter of a second (a note already sounding at a pause is
// released and not struck again).
QByteArray fourSeconds() {
    QList<fixture::Note> notes;
    const int step = fixture::Division / 2;
    for (int i = 0; i < 16; ++i)
        notes.append({i * step, step, i % 2 ? 74 : 79});
    return fixture::midiPiece(notes, 16 * step);
}

} // namespace

Q_DECLARE_METATYPE(NotifyValue)

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void naturalEndsRestartThePiece() {
        QTemporaryDir dir;
        TMediaPlayer player;
        player.open(writePiece(dir, fixture::shortPiece()));
        QCOMPARE(player.length(), 2 * fixture::Division);
        VirtualClock clock(player);
        clock.restartOnEnd = true;
        player.play();
        clock.advance(3.5);
        // Three ends, each a second after the start before it, give or take
        // the one block the restart waits for.
        QCOMPARE(clock.values(), QList<NotifyValue>(3, NotifyValue::Successful));
        double start = 0;
        for (const auto& note : clock.notes) {
            QVERIFY2(note.at - start >= 1.0 && note.at - start < 1.03,
                     qPrintable(QString::number(note.at)));
            start = note.at;
        }
        for (int second = 0; second < 3; ++second)
            QVERIFY(clock.rms(second + 0.2, second + 0.8) > Audible);
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Playing);
    }

    void pauseKeepsThePositionAndResumeGoesOn() {
        QTemporaryDir dir;
        TMediaPlayer player;
        player.open(writePiece(dir, fourSeconds()));
        VirtualClock clock(player);
        player.play();
        clock.advance(1.5);
        player.pause();
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Paused);
        clock.advance(0.01);
        const int paused = player.position();
        QVERIFY2(std::abs(paused - 3 * fixture::Division) <= 20,
                 qPrintable(QString::number(paused)));
        clock.advance(1.5);
        QCOMPARE(player.position(), paused);
        QVERIFY(clock.rms(clock.seconds() - 0.3, clock.seconds()) < Silent);
        QCOMPARE(clock.values(), QList<NotifyValue>{NotifyValue::Aborted});

        player.resume();
        clock.advance(0.5);
        const int moved = player.position() - paused;
        QVERIFY2(moved > 400 && moved < 560, qPrintable(QString::number(moved)));
        QVERIFY(clock.rms(clock.seconds() - 0.3, clock.seconds()) > Audible);

        // A pause of a paused player resumes it.
        player.pause();
        player.pause();
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Playing);
        clock.advance(0.5);
        QVERIFY(player.position() - paused > 900);
        QVERIFY(!clock.values().contains(NotifyValue::Successful));
    }

    void interruptedPlayIsNotSuccessful_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<NotifyValue>>("expected");
        QTest::newRow("pause") << "pause" << QList<NotifyValue>{NotifyValue::Aborted};
        QTest::newRow("stop") << "stop" << QList<NotifyValue>{NotifyValue::Aborted};
        QTest::newRow("rewind") << "rewind" << QList<NotifyValue>{NotifyValue::Aborted};
        QTest::newRow("close") << "close" << QList<NotifyValue>{NotifyValue::Aborted};
        // The newer play goes on from where the first was and reaches the end.
        QTest::newRow("play again")
            << "play" << QList<NotifyValue>{NotifyValue::Superseded, NotifyValue::Successful};
    }
    void interruptedPlayIsNotSuccessful() {
        QFETCH(QString, action);
        QFETCH(QList<NotifyValue>, expected);
        QTemporaryDir dir;
        TMediaPlayer player;
        player.open(writePiece(dir, fixture::shortPiece()));
        VirtualClock clock(player);
        player.play();
        clock.advance(0.3);
        if (action == "pause")
            player.pause();
        else if (action == "stop")
            player.stop();
        else if (action == "rewind")
            player.rewind();
        else if (action == "close")
            player.close();
        else
            player.play();
        clock.advance(2.0);
        QCOMPARE(clock.values(), expected);
        if (action == "play")
            QVERIFY(std::abs(clock.notes.last().at - 1.0) < 0.02);
    }

    void stopKeepsThePlaceAndCloseEndsEverything() {
        QTemporaryDir dir;
        TMediaPlayer player;
        const QString path = writePiece(dir, fourSeconds());
        player.open(path);
        VirtualClock clock(player);
        player.play();
        clock.advance(1.0);
        player.stop();
        clock.advance(0.5);
        const int stopped = player.position();
        QCOMPARE(player.mode(), TMediaPlayer::Mode::Stopped);
        player.play();
        clock.advance(0.25);
        QVERIFY(player.position() > stopped);

        player.close();
        QVERIFY(!player.isOpen());
        QCOMPARE(player.mode(), TMediaPlayer::Mode::NotOpen);
        // Every command on a closed player does nothing, and nothing sounds.
        player.play();
        player.pause();
        player.resume();
        player.rewind();
        player.stop();
        player.close();
        clock.advance(1.0);
        QCOMPARE(clock.rms(clock.seconds() - 0.5, clock.seconds()), 0.0);
        // The stop and the close each cut a play short; nothing else came.
        QCOMPARE(clock.values(), QList<NotifyValue>(2, NotifyValue::Aborted));
        QCOMPARE(player.mode(), TMediaPlayer::Mode::NotOpen);

        // It opens again as new.
        player.open(path);
        QCOMPARE(player.position(), 0);
        player.play();
        clock.advance(0.5);
        QVERIFY(clock.rms(clock.seconds() - 0.3, clock.seconds()) > Audible);
    }

    void openRefuses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString file = QStringLiteral("Cannot open file \"%1\". ");
        const QString piece = QStringLiteral("Не удается открыть музыку \"%1\": ");
        QTest::newRow("missing") << "missing" << file + "No such file or directory";
        QTest::newRow("folder") << "folder" << file + "Is a directory";
        QTest::newRow("pipe") << "pipe" << file + "Not a regular file but a named pipe";
        QTest::newRow("device") << "device" << file + "Not a regular file but a device";
        QTest::newRow("empty") << "empty" << piece + "файл пуст";
        QTest::newRow("text") << "text" << piece + "это не MIDI-файл";
        QTest::newRow("cut short") << "cut" << piece + "файл поврежден";
        QTest::newRow("no notes") << "silent" << piece + "в нем нет ни одной ноты";
        QTest::newRow("SMPTE time")
            << "smpte" << piece + "время в файле задано кадрами SMPTE, такой файл не играется";
    }
    void openRefuses() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("plain.mid");
        QByteArray smpte = fixture::shortPiece();
        smpte[12] = char(0xE7); // 25 frames a second
        smpte[13] = char(40);
        const QMap<QString, QByteArray> contents = {
            {"empty", ""},
            {"text", "This is a letter, not music.\n"},
            {"cut", fixture::shortPiece().left(30)},
            {"silent", fixture::midiPiece({}, 960)},
            {"smpte", smpte},
        };
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("plain.mid"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = "/dev/zero";
        else if (contents.contains(kind))
            writePiece(dir, contents[kind], "plain.mid");
        // Opened by its bare name, as the main window does.
        QDir::setCurrent(QFileInfo(path).absolutePath());
        TMediaPlayer player;
        QString text;
        try {
            player.open(QFileInfo(path).fileName());
        } catch (const VError& e) {
            text = e.text();
        }
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(text, message.arg(path));
        QVERIFY(!player.isOpen());
    }

    // The sound font is read at the first sound, not at the opening: one
    // that is not there is refused at once, one that turns out unreadable
    // leaves the music silent instead of failing later.
    void soundFontIsReadAtTheFirstSound() {
        QTemporaryDir dir;
        const QByteArray piece = fixture::shortPiece();
        QVERIFY_THROWS_EXCEPTION(VError, MidiEngine(piece, 960, dir.filePath("none.sf2")));
        QFile broken(dir.filePath("broken.sf2"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF, but no instruments");
        broken.close();
        MidiEngine engine(piece, 960, broken.fileName());
        engine.post(MidiEngine::Command::Play, 1);
        std::vector<float> left(Rate / 10, 1.0f), right(Rate / 10, 1.0f);
        engine.render(left.data(), right.data(), int(left.size()));
        QVERIFY(std::all_of(left.begin(), left.end(), [](float v) { return v == 0.0f; }));
        QVERIFY(std::all_of(right.begin(), right.end(), [](float v) { return v == 0.0f; }));
    }

    void endOfPlayArrivesOnTheGuiThread() {
        // An output that pulls the sound on a thread of its own, as fast as
        // it can, like a device that never waits.
        class ThreadOutput : public MusicOutput {
        public:
            ~ThreadOutput() override { detach(); }
            void attach(std::shared_ptr<MidiEngine> engine) override {
                m_running = true;
                m_thread = std::thread([this, engine] {
                    float left[512], right[512];
                    while (m_running)
                        engine->render(left, right, 512);
                });
            }
            void detach() override {
                m_running = false;
                if (m_thread.joinable())
                    m_thread.join();
            }

        private:
            std::atomic<bool> m_running{false};
            std::thread m_thread;
        } output;

        QTemporaryDir dir;
        TMediaPlayer player(&output);
        player.open(writePiece(dir, fixture::shortPiece()));
        int ends = 0;
        bool onGuiThread = true;
        player.onNotify = [&](NotifyValue value) {
            onGuiThread =
                onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            if (value != NotifyValue::Successful)
                return;
            if (++ends < 3) {
                player.rewind();
                player.play();
            }
        };
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 3, 20000);
        QVERIFY(onGuiThread);
        player.close();
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
