// The music synthesis: the shipped piece played by the program's player and
// rendered to no device (the synthesiser's own float output), as long as the
// piece takes and again. The share of one core is the processor time of the
// rendering over the length of the music it made, which is what playing it
// in real time costs.
//
//   bench_music [SECONDS OF MUSIC]
#include "platform/mediaplayer.h"

#include <QCoreApplication>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    TMediaPlayer player;
    player.open(QStringLiteral(VIRDANA_SOURCE_DIR "/data/plain.mid"));
    // The piece starts again at its end, as the main window has it do.
    player.onNotify = [&player](NotifyValue value) {
        if (value == NotifyValue::Successful) {
            player.rewind();
            player.play();
        }
    };
    player.play();
    constexpr int Frames = 1024;
    std::vector<float> left(Frames), right(Frames);
    // The first second reads the sound font and the instruments; it is not
    // counted.
    for (int done = 0; done < MidiEngine::SampleRate; done += Frames)
        player.render(left.data(), right.data(), Frames);
    const double start = threadSeconds();
    const qint64 total = qint64(seconds) * MidiEngine::SampleRate;
    double peak = 0;
    for (qint64 done = 0; done < total; done += Frames) {
        player.render(left.data(), right.data(), Frames);
        for (int i = 0; i < Frames; ++i)
            peak = std::max(peak, double(std::abs(left[size_t(i)])));
        QCoreApplication::processEvents();
    }
    const double cpu = threadSeconds() - start;
    const double share = 100.0 * cpu / seconds;
    std::printf("%-34s %9.2f %% of a core   goal  3.00 %%   ratio %5.2f (%d s of music "
                "rendered in %.2f s; peak level %.2f)\n",
                "music synthesis", share, share / 3.0, seconds, cpu, peak);
    return peak > 0 ? 0 : 1;
}
