// The shipped music and cues, measured: the cues are short 16-bit sounds that
// start at once, never clip and are neither faint nor loud; the piece,
// rendered through the synthesiser as the program plays it, is long enough,
// clean, evenly present, and loops without a gap.
#include "platform/mediaplayer.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <ctime>

namespace {

QString dataPath(const QString& name) {
    return QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + name;
}

double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QList<qint16> samples; // interleaved
};

// A RIFF WAVE file's format and samples; false when it is not one.
bool readWave(const QByteArray& bytes, Wave* wave) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    bool haveFormat = false, haveData = false;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data + pos + 4);
        pos += 8;
        if (size > bytes.size() - pos)
            return false;
        if (id == "fmt " && size >= 16) {
            wave->format = qFromLittleEndian<quint16>(data + pos);
            wave->channels = qFromLittleEndian<quint16>(data + pos + 2);
            wave->rate = int(qFromLittleEndian<quint32>(data + pos + 4));
            wave->bits = qFromLittleEndian<quint16>(data + pos + 14);
            haveFormat = true;
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                wave->samples.append(qFromLittleEndian<qint16>(data + pos + i));
            haveData = true;
        }
        pos += size + (size & 1);
    }
    return haveFormat && haveData;
}

} // namespace

class TestSoundFiles : public QObject {
    Q_OBJECT
private slots:
    void cues_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"jingling.wav", "galaxy.wav", "temple.wav", "mandolin.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cues() {
        QFETCH(QString, name);
        QFile file(dataPath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Wave wave;
        QVERIFY(readWave(file.readAll(), &wave));
        QCOMPARE(wave.format, 1); // PCM
        QCOMPARE(wave.bits, 16);
        QVERIFY(wave.channels == 1 || wave.channels == 2);
        QVERIFY(wave.rate >= 22050);

        const double seconds = double(wave.samples.size()) / wave.channels / wave.rate;
        int peak = 0;
        double sum = 0;
        qsizetype onset = -1;
        for (qsizetype i = 0; i < wave.samples.size(); ++i) {
            const int v = std::abs(int(wave.samples[i]));
            peak = std::max(peak, v);
            sum += double(v) * v;
            if (onset < 0 && v >= 328) // -40 dBFS
                onset = i / wave.channels;
        }
        const double rms = std::sqrt(sum / double(wave.samples.size())) / 32768;
        const double onsetMs = 1000.0 * double(onset) / wave.rate;
        qInfo("%s: %.3f s, peak %.1f dBFS, RMS %.1f dBFS, sound from %.2f ms", qPrintable(name),
              seconds, decibels(peak / 32768.0), decibels(rms), onsetMs);
        QVERIFY(seconds > 0.5 && seconds < 3.0);
        // No clipping: the loudest sample stays a good way below full scale.
        QVERIFY(peak < 32768 * 0.9);
        // Sound from the start, no silence before it.
        QVERIFY(onset >= 0 && onsetMs < 10);
        QVERIFY(decibels(rms) > -30 && decibels(rms) < -12);
    }

    // The piece rendered through FluidSynth with the program's own settings,
    // and on into its second round, the way the main window loops it.
    void pieceRendersCleanAndLoops() {
        TMediaPlayer player;
        player.open(dataPath("plain.mid"));
        int ends = 0;
        player.onNotify = [&](NotifyValue value) {
            if (value != NotifyValue::Successful)
                return;
            ++ends;
            player.rewind();
            player.play();
        };
        constexpr int Rate = MidiEngine::SampleRate;
        constexpr int Block = 1024;
        std::vector<float> left, right;
        std::vector<size_t> seams;
        float l[Block], r[Block];
        const std::clock_t cpuStart = std::clock();
        player.play();
        while ((seams.empty() || left.size() < seams[0] + Rate) &&
               left.size() < size_t(400) * Rate) {
            player.render(l, r, Block);
            left.insert(left.end(), l, l + Block);
            right.insert(right.end(), r, r + Block);
            const int before = ends;
            QCoreApplication::processEvents();
            if (ends > before)
                seams.push_back(left.size());
        }
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        QCOMPARE(ends, 1);
        const double length = double(seams[0]) / Rate;

        double peak = 0, sum = 0, quietest = 1;
        for (size_t i = 0; i < seams[0]; ++i) {
            peak = std::max({peak, double(std::fabs(left[i])), double(std::fabs(right[i]))});
            sum += double(left[i]) * left[i] + double(right[i]) * right[i];
        }
        // The quietest second of the piece.
        for (size_t start = 0; start + Rate <= seams[0]; start += Rate) {
            double s = 0;
            for (size_t i = start; i < start + Rate; ++i)
                s += double(left[i]) * left[i] + double(right[i]) * right[i];
            quietest = std::min(quietest, std::sqrt(s / (2.0 * Rate)));
        }
        // Around the seam, in windows of 50 ms: no hole where it starts again.
        double seamLowest = 1;
        for (size_t start = seams[0] - Rate / 2; start < seams[0] + Rate / 2; start += Rate / 20) {
            double s = 0;
            for (size_t i = start; i < start + Rate / 20; ++i)
                s += double(left[i]) * left[i];
            seamLowest = std::min(seamLowest, std::sqrt(s / (Rate / 20.0)));
        }
        const double rms = std::sqrt(sum / (2.0 * double(seams[0])));
        qInfo("plain.mid: %.1f s, peak %.1f dBFS, RMS %.1f dBFS, quietest second %.1f dBFS, "
              "lowest 50 ms at the seam %.1f dBFS; synthesis takes %.1f%% of one core",
              length, decibels(peak), decibels(rms), decibels(quietest), decibels(seamLowest),
              100 * cpuSeconds * Rate / double(left.size()));
        QVERIFY(length >= 90);
        QVERIFY(peak < 0.9);
        QVERIFY(decibels(rms) > -28 && decibels(rms) < -16);
        QVERIFY(decibels(quietest) > -45);
        QVERIFY(decibels(seamLowest) > -45);
    }
};

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
