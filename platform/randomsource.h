// The source of random numbers behind the coin throws.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the source; called once per run, at start.
    virtual void seed(std::uint32_t value) = 0;
    // A uniformly distributed integer from 0 to 99.
    virtual int nextPercent() = 0;
};

// Mersenne twister seeded once, from a clock reading, for the whole run.
class SeededRandom final : public RandomSource {
public:
    void seed(std::uint32_t value) override { m_engine.seed(value); }
    int nextPercent() override { return m_percent(m_engine); }

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_percent{0, 99};
};
