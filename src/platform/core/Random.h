#pragma once
// The one shared random generator (xorshift128). Seedable so a test replays the same game.

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextU32();
    // Integer in [min, max): the top is exclusive; returns min when max <= min.
    int Range(int min, int max);
    // Float in [min, max]: both ends inclusive.
    float Range(float min, float max);
    // Float in [0, 1], inclusive.
    float Value();

    // The process-wide generator game code draws from.
    static Random& Shared();

private:
    uint32_t s_[4]{};
};

}  // namespace eng
