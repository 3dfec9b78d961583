/*
 * Converts the optional argument of a by-name call to the type its method takes; CallMethod picks
 * the converter. An empty argument gives 0 or empty text.
 */
#include "platform/scene/Method.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace eng {
namespace {

// A float past int's range has no int: converting it as it stands is undefined. It saturates.
int SaturatedInt(float f) {
    // clamp would pass NaN through, as its comparisons with NaN are false.
    if (std::isnan(f)) return 0;
    // Clamped as double, because a float would round INT_MAX up to 2147483648, which int cannot
    // hold.
    return int(std::clamp(double(f), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

int ArgToInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return SaturatedInt(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        // Takes the leading number, so "12abc" gives 12; text without one leaves v at 0.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float ArgToFloat(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return float(*i);
    if (auto* s = std::get_if<std::string>(&a)) {
        float v = 0;
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

std::string ArgToText(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

}  // namespace eng
