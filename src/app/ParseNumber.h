#pragma once
// Numbers on the command line and in play scripts: the whole text must be the number.

#include <charconv>
#include <string_view>

inline bool ParseNumber(std::string_view text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
