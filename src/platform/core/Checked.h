#pragma once
// Checked access by position. Game code reads table rows and save lists by position through these;
// a bad position throws OutOfRange, which the engine's callback boundary turns into a log line that
// ends the current operation only. Nothing ever reads memory it does not own.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class OutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void ThrowOutOfRange(const char* what, long long index, size_t size);

template <class T>
T& At(std::vector<T>& list, long long index, const char* what = "list") {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        ThrowOutOfRange(what, index, list.size());
    return list[static_cast<size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& list, long long index, const char* what = "list") {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        ThrowOutOfRange(what, index, list.size());
    return list[static_cast<size_t>(index)];
}

template <class T>
bool InRange(const std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace eng
