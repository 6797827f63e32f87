/*
 * Deterministic randomness. Rng advances its state on each next(), and helpers scale that output
 * to ranges. Noise shuffles a permutation table once from the seed, then answers gradient-noise
 * queries without changing state, so any order of lookups gives the same values; fbm and ridged
 * stack octaves of at().
 */
#include "noise.h"

#include <cmath>
#include <numeric>

namespace art {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and scales them by 2^-53, so the result is below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

int Rng::integer(int lo, int hi) {
    // Example: integer(1, 6) is 1 plus next() mod 6.
    return lo + int(next() % std::uint64_t(hi - lo + 1));
}

Noise::Noise(std::uint32_t seed) {
    std::array<int, 256> p{};
    std::iota(p.begin(), p.end(), 0);
    Rng rng(seed);
    // A Fisher–Yates shuffle of 0..255, driven by the seed.
    for (int i = 255; i > 0; --i) {
        const int j = int(rng.next() % std::uint64_t(i + 1));
        std::swap(p[i], p[j]);
    }
    // Doubling the table lets perm_[perm_[xi] + yi + 1] reach index 511 without wrapping.
    for (int i = 0; i < 512; ++i)
        perm_[i] = p[i & 255];
}

double Noise::grad(int hash, double x, double y) const {
    // Eight gradient directions are plenty for soft ink textures.
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x * 1.41421356;
    case 5:
        return -x * 1.41421356;
    case 6:
        return y * 1.41421356;
    default:
        return -y * 1.41421356;
    }
}

double Noise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int xi = int(fx) & 255, yi = int(fy) & 255;
    const double dx = x - fx, dy = y - fy;
    // Quintic fade, smooth across cell edges. Lattice coordinates wrap every 256 units, and at
    // whole-number points the result is exactly 0.
    const double u = dx * dx * dx * (dx * (dx * 6 - 15) + 10);
    const double v = dy * dy * dy * (dy * (dy * 6 - 15) + 10);
    const int aa = perm_[perm_[xi] + yi], ab = perm_[perm_[xi] + yi + 1];
    const int ba = perm_[perm_[xi + 1] + yi], bb = perm_[perm_[xi + 1] + yi + 1];
    const double x1 = lerp(grad(aa, dx, dy), grad(ba, dx - 1, dy), u);
    const double x2 = lerp(grad(ab, dx, dy - 1), grad(bb, dx - 1, dy - 1), u);
    return lerp(x1, x2, v) * 0.72;
}

double Noise::fbm(double x, double y, int octaves, double lacunarity, double gain) const {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * at(x, y);
        norm += amp;
        amp *= gain;
        // The shifts keep the octaves from lining up. Dividing by the summed amplitudes, 1.75 for
        // three octaves at gain 0.5, keeps the range of a single octave.
        x = x * lacunarity + 17.31;
        y = y * lacunarity + 9.13;
    }
    return sum / norm;
}

double Noise::ridged(double x, double y, int octaves) const {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Crests form where the noise crosses zero.
        const double r = 1.0 - std::abs(at(x, y));
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5;
        x = x * 2.0 + 5.7;
        y = y * 2.0 + 3.1;
    }
    return sum / norm;
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace art
