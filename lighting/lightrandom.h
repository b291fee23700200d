#pragma once

#include <cstdint>

// The lighting engines' source of random numbers: a small linear congruential generator
// with its own state, so that an engine draws the same numbers after the same seed
// whatever else in the process draws. Values are 0..32767.
class LightRandom
{
public:
    static constexpr int Max = 32767;

    explicit LightRandom(std::uint32_t seed = 1)
        : m_state(seed)
    {
    }
    void seed(std::uint32_t seed) { m_state = seed; }
    int next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }
    // A value in 0..bound-1; 0 for a bound below 1.
    int bounded(int bound) { return bound > 0 ? next() % bound : 0; }

private:
    std::uint32_t m_state;
};
