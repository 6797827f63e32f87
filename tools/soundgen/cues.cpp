#include "cues.h"

#include <cmath>

namespace gen {

namespace {

double keyFrequency(int key) {
    return 440.0 * semitones(key - 69);
}

std::size_t at(double seconds) {
    return std::size_t(seconds * SampleRate);
}

// Adds a decaying sine that starts at `start` seconds with `amplitude`;
// it is rendered until it has fallen below a thousandth.
void addMode(Signal& out, double start, double frequency, double amplitude, double timeConstant,
             double phase, double attack = 0.0005) {
    const std::size_t first = at(start);
    const std::size_t length = std::size_t(timeConstant * 7 * SampleRate);
    const double w = TwoPi * frequency / SampleRate;
    // The envelope by recurrence: one multiplication a sample.
    const double fall = decay(1.0 / SampleRate, timeConstant);
    double envelope = amplitude;
    const std::size_t rise = std::size_t(attack * SampleRate) + 1;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const double ramp = i < rise ? double(i) / double(rise) : 1.0;
        out[first + i] += envelope * ramp * sine(w * double(i) + phase);
        envelope *= fall;
    }
}

// A short burst of filtered noise: the contact of metal on metal, of a
// striker on a bell.
void addBurst(Signal& out, Random& random, double start, double seconds, double centreHz, double q,
              double amplitude) {
    BandPass filter(centreHz, q);
    const std::size_t first = at(start);
    const std::size_t length = at(seconds) + 1;
    for (std::size_t i = 0; i < length * 4 && first + i < out.size(); ++i) {
        const double env = i < length ? 1.0 - double(i) / double(length) : 0.0;
        out[first + i] += amplitude * filter.step(random.signedUnit() * env);
    }
}

// Karplus-Strong string with a fractional delay, so that it is in tune.
class String {
public:
    explicit String(double frequency, double loss) : m_loss(loss) {
        // The two-point average delays by half a sample.
        const double period = double(SampleRate) / frequency - 0.5;
        const std::size_t whole = std::size_t(std::floor(period - 0.1));
        const double fraction = period - double(whole);
        m_allpass = (1 - fraction) / (1 + fraction);
        m_line.assign(whole, 0.0);
    }

    // A stroke of the plectrum: the old vibration is mostly damped and a
    // burst of filtered noise, shaped by where it was plucked, takes over.
    void pluck(Random& random, double strength, double brightness) {
        OnePoleLowPass tone(brightness);
        const std::size_t n = m_line.size();
        std::vector<double> burst(n);
        for (double& v : burst)
            v = tone.step(random.signedUnit());
        const std::size_t offset = n / 5; // plucked a fifth of the way along
        for (std::size_t i = 0; i < n; ++i)
            m_line[(m_pos + i) % n] = 0.25 * m_line[(m_pos + i) % n] +
                                      strength * (burst[i] - burst[(i + n - offset) % n]);
    }

    double step() {
        const std::size_t n = m_line.size();
        const double current = m_line[m_pos];
        const double next = m_line[(m_pos + 1) % n];
        const double averaged = m_loss * 0.5 * (current + next);
        const double y = m_allpass * averaged + m_x1 - m_allpass * m_y1;
        m_x1 = averaged;
        m_y1 = y;
        m_line[m_pos] = y;
        m_pos = (m_pos + 1) % n;
        return current;
    }

private:
    std::vector<double> m_line;
    std::size_t m_pos = 0;
    double m_loss;
    double m_allpass;
    double m_x1 = 0, m_y1 = 0;
};

} // namespace

Signal jingling() {
    Random random(0xC014C014ull);
    Signal out(at(1.7), 0.0);

    // Five cast bronze coins, each with its own ring: the modes of a thin
    // disc with a square hole, damped by the hands around them.
    struct Coin {
        double fundamental;
        double timeConstant;
    };
    Coin coins[5];
    for (Coin& c : coins)
        c = {random.between(2300, 3900), random.between(0.035, 0.075)};
    const double ratios[] = {1.0, 1.61, 2.33, 2.91, 3.64};
    const double weights[] = {1.0, 0.62, 0.44, 0.3, 0.18};

    // Four shakes, the last one gentler; in each the coins knock together a
    // handful of times, most of them early in the shake.
    const double shakes[] = {0.002, 0.385, 0.745, 1.13};
    const double strength[] = {1.0, 0.9, 0.95, 0.7};
    for (int s = 0; s < 4; ++s) {
        const int knocks = random.integer(7, 11);
        for (int k = 0; k < knocks; ++k) {
            const double u = random.uniform();
            const double when = shakes[s] + (k == 0 ? 0.0 : 0.11 * u * u);
            const double force = strength[s] * random.between(0.35, 1.0);
            // A knock sets two coins ringing, and clicks.
            for (int pair = 0; pair < 2; ++pair) {
                const Coin& c = coins[random.integer(0, 4)];
                const double share = pair == 0 ? 1.0 : random.between(0.3, 0.8);
                for (int m = 0; m < 5; ++m)
                    addMode(out, when, c.fundamental * ratios[m], force * share * weights[m],
                            c.timeConstant / std::sqrt(ratios[m]), random.between(0, TwoPi));
            }
            addBurst(out, random, when, 0.0015, 6500, 1.2, 0.8 * force);
        }
        // The rustle of the coins sliding in the palms.
        BandPass rustle(2200, 0.8);
        const std::size_t first = at(shakes[s]);
        const std::size_t length = at(0.14);
        for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
            const double x = double(i) / double(length);
            out[first + i] +=
                0.12 * strength[s] * rustle.step(random.signedUnit()) * x * (1 - x) * 4;
        }
    }
    fadeOut(out, 0.12);
    normalise(out, 0.7);
    return out;
}

Signal galaxy() {
    Random random(0x6A1A7Eull);
    const double length = 2.6;
    Signal out(at(length), 0.0);

    // A high chord of the scale, every note a pair of slightly detuned
    // tones that beat slowly, each shimmering at its own pace.
    const int keys[] = {86, 88, 90, 93, 95, 98, 100, 102};
    for (int key : keys) {
        const double f = keyFrequency(key);
        const double detune = random.between(0.8, 2.2);
        const double rate = random.between(2.5, 6.5);
        const double lfoPhase = random.between(0, TwoPi);
        const double phase1 = random.between(0, TwoPi), phase2 = random.between(0, TwoPi);
        const double level = 0.16 / (1 + 0.12 * (key - 86));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / SampleRate;
            // Present from the first milliseconds, swelling to its fullest
            // near 0.7 s, then fading away.
            const double swell =
                t < 0.7 ? 0.45 + 0.55 * sine(Pi / 2 * t / 0.7) : decay(t - 0.7, 0.6);
            const double lfo = 0.6 + 0.4 * sine(TwoPi * rate * t + lfoPhase);
            out[i] += level * swell * lfo *
                      (sine(TwoPi * f * t + phase1) + sine(TwoPi * (f + detune) * t + phase2));
        }
    }
    // A glint at the very start and twinkles scattered over the shimmer.
    addMode(out, 0.0, keyFrequency(98), 0.35, 0.18, 0.0, 0.002);
    addMode(out, 0.0, keyFrequency(98) * 2.76, 0.1, 0.08, 0.0, 0.002);
    for (int n = 0; n < 18; ++n) {
        const double when = random.between(0.05, 1.9);
        const int key = keys[random.integer(2, 7)];
        const double amp = random.between(0.1, 0.28);
        addMode(out, when, keyFrequency(key), amp, 0.16, random.between(0, TwoPi), 0.003);
        addMode(out, when, keyFrequency(key) * 2.76, amp * 0.3, 0.06, random.between(0, TwoPi),
                0.003);
    }
    fadeOut(out, 0.25);
    normalise(out, 0.55);
    return out;
}

Signal temple() {
    Random random(0x7E3B1Eull);
    Signal out(at(2.9), 0.0);

    // A bronze bell tuned near D3. Its partials are not harmonic: a hum an
    // octave below, a minor-third tierce, a flat quint, the nominal an
    // octave up, and higher, quicker partials. Every partial is a close
    // pair, so the tone swells and ebbs as a large bell's does.
    const double f = 146.83;
    const struct {
        double ratio, amplitude, timeConstant;
    } partials[] = {
        {0.5, 0.55, 2.6},    {1.0, 0.8, 1.9},    {1.183, 0.5, 1.45},  {1.506, 0.26, 1.0},
        {2.0, 0.7, 1.25},    {2.514, 0.2, 0.65}, {2.662, 0.34, 0.55}, {3.011, 0.24, 0.42},
        {4.163, 0.17, 0.26}, {5.432, 0.1, 0.16}, {6.796, 0.06, 0.1},
    };
    for (const auto& p : partials) {
        const double beat = random.between(0.4, 1.6);
        const double phase = random.between(0, TwoPi);
        addMode(out, 0.0, f * p.ratio, p.amplitude * 0.55, p.timeConstant, phase, 0.001);
        addMode(out, 0.0, f * p.ratio + beat, p.amplitude * 0.45, p.timeConstant * 0.9, phase + 1.1,
                0.001);
    }
    // The wooden striker: a dull knock under the first ring.
    addBurst(out, random, 0.0, 0.012, 520, 1.4, 0.9);
    addBurst(out, random, 0.0, 0.004, 2400, 2.0, 0.25);
    removeOffset(out);
    fadeOut(out, 0.9);
    normalise(out, 0.75);
    return out;
}

Signal mandolin() {
    Random random(0x3A4D011Eull);
    const double length = 2.3;
    Signal out(at(length), 0.0);

    // A mandolin's strings come in pairs tuned a shade apart.
    struct Course {
        String a, b;
        Course(double f) : a(f, 0.9965), b(f * 1.0012, 0.9962) {}
        void pluck(Random& r, double strength, double brightness) {
            a.pluck(r, strength, brightness);
            b.pluck(r, strength * 0.9, brightness * 0.92);
        }
        double step() { return a.step() + b.step(); }
    };
    Course d5(keyFrequency(74)), fs5(keyFrequency(78)), a5(keyFrequency(81)), b5(keyFrequency(83)),
        d6(keyFrequency(86)), a4(keyFrequency(69));
    Course* courses[] = {&d5, &fs5, &a5, &b5, &d6, &a4};

    struct Stroke {
        double when;
        Course* course;
        double strength;
        double brightness;
    };
    std::vector<Stroke> strokes = {
        {0.0, &d5, 0.9, 5200},
        {0.13, &fs5, 0.8, 5000},
        {0.26, &a5, 0.85, 5200},
        {0.39, &b5, 0.8, 5000},
    };
    // A tremolo on the A, swelling and falling back, the plectrum going
    // down and up.
    for (int i = 0; i < 12; ++i) {
        const double x = i / 11.0;
        strokes.push_back(
            {0.52 + i * 0.066, &a5, 0.35 + 0.35 * x * (1.2 - x) * 2.5, i % 2 ? 3600.0 : 4600.0});
    }
    // The last chord, strummed from the low string up.
    strokes.push_back({1.32, &a4, 0.8, 4200});
    strokes.push_back({1.335, &d5, 0.85, 4400});
    strokes.push_back({1.35, &a5, 0.75, 4600});
    strokes.push_back({1.365, &d6, 0.7, 4800});

    BandPass body1(390, 2.5), body2(1150, 3.0);
    std::size_t next = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        while (next < strokes.size() && strokes[next].when <= t) {
            strokes[next].course->pluck(random, strokes[next].strength, strokes[next].brightness);
            ++next;
        }
        double s = 0;
        for (Course* c : courses)
            s += c->step();
        out[i] = s + 0.6 * body1.step(s) + 0.4 * body2.step(s);
    }
    removeOffset(out);
    fadeOut(out, 0.5);
    normalise(out, 0.7);
    return out;
}

} // namespace gen
