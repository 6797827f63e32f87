// A private PulseAudio sound server for a test: a null sink "out" whose
// monitor records everything played, and a null source "mic" that stands for
// a microphone. The test process is pointed at it before any sound library
// starts; the server ends with the object.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Whether the server came up; `problem` says why not.
    bool isRunning() const { return m_running; }
    QString problem() const { return m_problem; }

    // What reaches the output during the next `seconds`, mono, 44.1 kHz,
    // in [-1, 1]; empty when the recorder fails or times out.
    std::vector<float> record(double seconds) const;
    // Records stretches of `seconds` until one is `wanted`, or the deadline
    // passes; the last recording.
    std::vector<float> recordUntil(double seconds,
                                   const std::function<bool(const std::vector<float>&)>& wanted,
                                   int deadlineMs = 10000) const;

private:
    QTemporaryDir m_home;
    QProcess m_server;
    bool m_running = false;
    QString m_problem;
};

// The level of a recording and of one frequency in it (Goertzel).
double rmsOf(const std::vector<float>& sound);
double decibels(double level);
// Whether a recording is plainly heard, or is silence.
bool loud(const std::vector<float>& sound);
bool silent(const std::vector<float>& sound);
double toneLevel(const std::vector<float>& sound, double frequency);
