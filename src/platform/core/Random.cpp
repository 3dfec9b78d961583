/*
 * One seed fills four state words, and Range and Value draw through NextU32, so results depend on
 * call order.
 */
#include "platform/core/Random.h"

namespace eng {

void Random::Seed(uint32_t seed) {
    s_[0] = seed;
    for (int i = 1; i < 4; ++i) s_[i] = s_[i - 1] * 1812433253u + 1u;
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1;  // xorshift must not be all zero
}

uint32_t Random::NextU32() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

int Random::Range(int min, int max) {
    // An empty range consumes no draw.
    if (max <= min) return min;
    // 64 bits are needed because the full int range spans 4,294,967,295.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(NextU32() % span));
}

float Random::Value() {
    // A float holds 23 bits exactly, so the largest draw gives exactly 1.
    return float(NextU32() & 0x7FFFFF) / float(0x7FFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace eng
