// Seeded randomness for the picture generator: a small generator of numbers and
// gradient noise. Everything here is a pure function of the seed, so every run of
// the generator paints exactly the same pictures.
#pragma once

#include <array>
#include <cstdint>

namespace art {

// splitmix64: tiny, fast and good enough for scattering leaves and bristles.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t next();
    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int integer(int lo, int hi);        // [lo, hi] inclusive
    bool chance(double p) { return uniform() < p; }
    double jitter(double amount) { return range(-amount, amount); }

private:
    std::uint64_t state_;
};

// Classic gradient noise on a seeded permutation table; values roughly in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    double at(double x, double y) const;
    double at(double x) const { return at(x, 0.37); }
    // Fractal sum of octaves, normalised back to roughly [-1, 1].
    double fbm(double x, double y, int octaves, double lacunarity = 2.0, double gain = 0.5) const;
    double fbm(double x, int octaves) const { return fbm(x, 0.37, octaves); }
    // Sharp-crested variant, values in [0, 1]; good for rocky edges.
    double ridged(double x, double y, int octaves) const;

private:
    double grad(int hash, double x, double y) const;
    std::array<int, 512> perm_{};
};

double smoothstep(double edge0, double edge1, double x);
double clamp01(double v);
double lerp(double a, double b, double t);

} // namespace art
