/*
 * Starts a private pulseaudio process whose runtime and home directories are a temporary folder,
 * waits for its native socket to appear, and stops it when the object is destroyed, first with
 * terminate and then with kill. Each recording starts a separate parec process on the monitor of
 * the null sink, drops the first tenth of a second, and turns 16-bit mono samples into floats.
 * recordUntil repeats record until a predicate accepts a stretch or its deadline passes. The free
 * functions measure a recording: its RMS level, that level in decibels, the loud and silent
 * thresholds on it, and a Goertzel estimate of one frequency.
 */
#include "soundserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>

SoundServer::SoundServer() {
    // The server and every client of this process find each other through
    // these; the sound libraries read them when they start.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("PULSE_SERVER");
    qunsetenv("SDL_AUDIODRIVER");
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // -n loads no default configuration, so only the listed modules run; an exit idle time of -1
    // keeps the server alive between stretches when nothing plays.
    m_server.start(QStringLiteral("pulseaudio"),
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--log-level=error", "-L",
                    "module-native-protocol-unix", "-L", "module-null-sink sink_name=out", "-L",
                    "module-null-source source_name=mic"});
    if (!m_server.waitForStarted(10000)) {
        m_problem = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return;
    }
    const QString socket = m_home.filePath(QStringLiteral("pulse/native"));
    // The process can be running before it listens. Polling for the socket file every 20 ms gives
    // clients something to connect to, and the loop stops early if the process dies.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo(socket).exists() && !deadline.hasExpired() &&
           m_server.state() == QProcess::Running)
        QThread::msleep(20);
    m_running = QFileInfo(socket).exists();
    if (!m_running)
        m_problem = QStringLiteral("pulseaudio opened no socket within 10 s");
}

SoundServer::~SoundServer() {
    // A server that never started, or that has already exited, needs no stopping. kill follows
    // only when five seconds pass after terminate without the process exiting.
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

std::vector<float> SoundServer::record(double seconds) const {
    constexpr int Rate = 44100;
    // The first moments of a recording hold what the server had buffered.
    const qsizetype skip = Rate / 10 * 2;
    // In bytes: for 0.5 s, 22050 samples make 44100 bytes.
    const qsizetype wanted = qsizetype(seconds * Rate) * 2;
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {"-d", "out.monitor", "--raw", "--format=s16le",
                                             "--rate=44100", "--channels=1", "--latency-msec=20"});
    std::vector<float> sound;
    if (!recorder.waitForStarted(5000))
        return sound;
    QByteArray bytes;
    // The recording time plus ten seconds of slack for parec to start. qMax keeps each wait at
    // least 1 ms, never 0 and never the -1 that means no limit.
    QDeadlineTimer deadline(int(seconds * 1000) + 10000);
    while (bytes.size() < skip + wanted && !deadline.hasExpired()) {
        recorder.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        bytes += recorder.readAllStandardOutput();
    }
    // parec streams without end, so it is killed once enough bytes have arrived or the deadline
    // has passed.
    recorder.kill();
    recorder.waitForFinished(5000);
    // A short capture is dropped as a whole, so callers get either the full length or nothing.
    if (bytes.size() < skip + wanted)
        return sound;
    // The bytes are read as native 16-bit integers. Dividing by 32768 maps -32768..32767 onto [-1,
    // 1).
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData() + skip);
    for (qsizetype i = 0; i < wanted / 2; ++i)
        sound.push_back(float(samples[i]) / 32768.0f);
    return sound;
}

std::vector<float>
SoundServer::recordUntil(double seconds,
                         const std::function<bool(const std::vector<float>&)>& wanted,
                         int deadlineMs) const {
    QDeadlineTimer deadline(deadlineMs);
    std::vector<float> sound;
    // This records at least once, even with a deadline of zero. An empty recording never reaches
    // the predicate, and the last stretch is returned whether it was wanted or not.
    do {
        sound = record(seconds);
        if (!sound.empty() && wanted(sound))
            break;
    } while (!deadline.hasExpired());
    return sound;
}

double decibels(double level) {
    // Clamping at 1e-9 turns silence into -180 dB instead of minus infinity. An RMS of 0.01 gives
    // -40 dB.
    return 20 * std::log10(std::max(level, 1e-9));
}

bool loud(const std::vector<float>& sound) {
    // -40 dB is an RMS of 0.01. A recording between -70 and -40 dB is neither loud nor silent.
    return decibels(rmsOf(sound)) > -40;
}

bool silent(const std::vector<float>& sound) {
    return decibels(rmsOf(sound)) < -70;
}

double rmsOf(const std::vector<float>& sound) {
    double sum = 0;
    for (float v : sound)
        sum += double(v) * v;
    // An empty recording has level 0 instead of dividing by zero.
    return sound.empty() ? 0 : std::sqrt(sum / double(sound.size()));
}

double toneLevel(const std::vector<float>& sound, double frequency) {
    // The Goertzel recurrence at the frequency's angle per sample, for 44.1 kHz. The final
    // expression is the squared magnitude of that DFT bin. Dividing its root by the sample count
    // makes a sine that sits on the bin come out at about half its amplitude.
    const double w = 2 * M_PI * frequency / 44100;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : sound) {
        const double s = v + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return sound.empty() ? 0 : std::sqrt(power) / double(sound.size());
}
