// Arithmetic for the sound generator that gives the same bits on every
// processor: only the four basic operations, square roots and exact scaling
// by powers of two, no fused multiply-add (the target is built with
// -ffp-contract=off), and a random source of our own.
#pragma once

#include <cstdint>
#include <vector>

namespace gen {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;
constexpr int SampleRate = 44100;

double sine(double x);
double cosine(double x);
double expo(double x); // e to the power x
double ln(double x);   // natural logarithm, x > 0
double power(double base, double exponent);
double decay(double seconds, double timeConstant); // expo(-seconds / timeConstant)

// Cents and semitones to frequency ratios.
double semitones(double n);

// xorshift64*: the same sequence everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double between(double low, double high);
    double signedUnit() { return 2 * uniform() - 1; } // [-1, 1)
    int integer(int low, int high);                   // inclusive

private:
    std::uint64_t m_state;
};

// One-pole and two-pole filters.
struct OnePoleLowPass {
    double a = 0, state = 0;
    OnePoleLowPass(double cutoffHz);
    double step(double x);
};

// A resonator (constant-gain band-pass biquad).
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double centreHz, double q);
    double step(double x);
};

// A buffer of samples in [-1, 1] at SampleRate.
using Signal = std::vector<double>;

double peakOf(const Signal& s);
// Scales the signal so that its largest magnitude is `peak`.
void normalise(Signal& s, double peak);
// Removes any constant offset with a gentle high-pass at 15 Hz.
void removeOffset(Signal& s);
// Fades the last `seconds` out along a raised cosine.
void fadeOut(Signal& s, double seconds);

} // namespace gen
