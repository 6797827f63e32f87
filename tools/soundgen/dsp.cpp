/*
 * Deterministic maths and signal helpers for the sound generator. Each transcendental function
 * reduces its argument, sums a fixed number of series terms and scales the result back, so the
 * same input always gives the same bits. Random is a xorshift64* generator. The filters and buffer
 * routines all work in place on samples at SampleRate.
 */
#include "dsp.h"

#include <cmath>

namespace gen {

namespace {

// sin on [-pi/4, pi/4] and cos on the same range, by their series.
double sinSeries(double x) {
    const double x2 = x * x;
    double term = x, sum = x;
    for (int n = 1; n <= 9; ++n) {
        term = -term * x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double cosSeries(double x) {
    const double x2 = x * x;
    double term = 1, sum = 1;
    for (int n = 1; n <= 9; ++n) {
        term = -term * x2 / double((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

} // namespace

double sine(double x) {
    // Reduce to a quarter turn: x = k * pi/2 + r, |r| <= pi/4.
    const double k = std::floor(x / (Pi / 2) + 0.5);
    const double r = x - k * (Pi / 2);
    // The quadrant is k mod 4, kept in 0..3 even for negative k; for x = -pi, k = -2, fmod gives
    // -2, and adding 4 makes q = 2, so the result is -sinSeries(0) = 0.
    const long q = long(std::fmod(k, 4.0) + 4) % 4;
    switch (q) {
    case 0:
        return sinSeries(r);
    case 1:
        return cosSeries(r);
    case 2:
        return -sinSeries(r);
    default:
        return -cosSeries(r);
    }
}

double cosine(double x) {
    return sine(x + Pi / 2);
}

double expo(double x) {
    // Very negative inputs return 0 outright instead of running the series.
    if (x < -700)
        return 0;
    constexpr double Ln2 = 0.69314718055994530942;
    // k is the nearest multiple of ln 2, so r stays within half of ln 2 and ldexp restores 2^k
    // exactly; for x = 1, k = 1, r ≈ 0.307, e^r ≈ 1.359, doubled ≈ 2.718.
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = x - k * Ln2;
    double term = 1, sum = 1;
    for (int n = 1; n <= 16; ++n) {
        term = term * r / n;
        sum += term;
    }
    return std::ldexp(sum, int(k));
}

double ln(double x) {
    // x = m * 2^e with m in [0.5, 1); ln m by the series of atanh.
    int e = 0;
    const double m = std::frexp(x, &e);
    // ln m = 2 atanh(t); with m in [0.5, 1), t lies in [-1/3, 0). For x = 2, m = 0.5, e = 2 and t
    // = -1/3, giving -ln 2 + 2 ln 2 = ln 2.
    const double t = (m - 1) / (m + 1);
    const double t2 = t * t;
    double term = t, sum = 0;
    for (int n = 1; n <= 61; n += 2) {
        sum += term / n;
        term *= t2;
    }
    constexpr double Ln2 = 0.69314718055994530942;
    return 2 * sum + e * Ln2;
}

double power(double base, double exponent) {
    return expo(exponent * ln(base));
}

double decay(double seconds, double timeConstant) {
    return expo(-seconds / timeConstant);
}

double semitones(double n) {
    // Twelve semitones give a ratio of exactly 2; seven give about 1.498.
    return power(2.0, n / 12.0);
}

std::uint64_t Random::next() {
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return m_state * 0x2545F4914F6CDD1Dull;
}

double Random::uniform() {
    // The top 53 bits divided by 2^53 give a double in [0, 1).
    return double(next() >> 11) / 9007199254740992.0;
}

double Random::between(double low, double high) {
    return low + (high - low) * uniform();
}

int Random::integer(int low, int high) {
    // The count high - low + 1 must be positive, so high must not be below low.
    return low + int(next() % std::uint64_t(high - low + 1));
}

OnePoleLowPass::OnePoleLowPass(double cutoffHz) : a(expo(-TwoPi * cutoffHz / SampleRate)) {}

double OnePoleLowPass::step(double x) {
    // This equals (1 - a) x + a times the previous output, with a = e^(-2 pi fc / fs).
    state = x + a * (state - x);
    return state;
}

BandPass::BandPass(double centreHz, double q) {
    const double w = TwoPi * centreHz / SampleRate;
    // All coefficients are divided by a0 so that the recurrence in step needs no leading divide.
    const double alpha = sine(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * cosine(w) / a0;
    a2 = (1 - alpha) / a0;
}

double BandPass::step(double x) {
    // Direct form I: x1 and x2 hold the last two inputs, y1 and y2 the last two outputs.
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

double peakOf(const Signal& s) {
    double peak = 0;
    for (double v : s)
        peak = std::fabs(v) > peak ? std::fabs(v) : peak;
    return peak;
}

void normalise(Signal& s, double peak) {
    const double current = peakOf(s);
    // A silent buffer is left unchanged rather than divided by zero.
    if (current <= 0)
        return;
    const double scale = peak / current;
    for (double& v : s)
        v *= scale;
}

void removeOffset(Signal& s) {
    const double r = expo(-TwoPi * 15.0 / SampleRate);
    double x1 = 0, y1 = 0;
    for (double& v : s) {
        // This is a one-pole DC blocker, y = x - x[n-1] + r y[n-1], with r just below 1.
        const double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

void fadeOut(Signal& s, double seconds) {
    const std::size_t n = std::size_t(seconds * SampleRate);
    // A fade of zero samples, or one longer than the buffer, leaves the signal untouched.
    if (n == 0 || n > s.size())
        return;
    const std::size_t start = s.size() - n;
    for (std::size_t i = 0; i < n; ++i)
        s[start + i] *= 0.5 * (1 + cosine(Pi * double(i) / double(n)));
}

} // namespace gen
