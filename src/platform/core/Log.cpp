/*
 * Keeps recent lines and numbered sinks in one process-wide state with a mutex. Debug stores a
 * line, then passes it to the sinks.
 */
#include "platform/core/Log.h"

#include <map>
#include <mutex>

namespace eng {
namespace {

constexpr size_t kMaxLines = 10'000;

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Debug(std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // At 10,000 lines the oldest 5,000 go together, so the costly erase at the front is not
    // repeated for each new line.
    if (s.lines.size() >= kMaxLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(line);
    // Sinks run with the mutex held, and it is not recursive: a sink must not call Debug, AddSink
    // or RemoveSink.
    for (auto& [id, sink] : s.sinks) sink(line);
}

const std::vector<std::string>& Log::Lines() {
    return State().lines;
}

bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& l : s.lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks[s.nextSink] = std::move(sink);
    return s.nextSink++;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace eng
