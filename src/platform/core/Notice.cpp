/*
 * Keeps posted lines and numbered listeners in one process-wide state. Post appends before it
 * notifies, so a listener calling Has already finds the new line.
 */
#include "platform/core/Notice.h"

#include <map>

namespace eng {
namespace {

struct NoticeState {
    std::vector<NoticeLine> lines;
    std::map<int, std::function<void(const NoticeLine&)>> listeners;
    int next = 1;
};

NoticeState& State() {
    static NoticeState s;
    return s;
}

}  // namespace

void Notice::Post(std::string_view kind, std::string_view text) {
    auto& s = State();
    // Trimming leaves the newest 10,001 lines. It moves elements, so references into All must not
    // be kept across a Post.
    if (s.lines.size() > 20'000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10'000);
    s.lines.push_back({std::string(kind), std::string(text)});
    // Since the copy is what gets called, a listener removed during this pass may still receive
    // the current line.
    auto listeners = s.listeners;  // a listener may unlisten
    for (auto& [id, l] : listeners) l(s.lines.back());
}

const std::vector<NoticeLine>& Notice::All() {
    return State().lines;
}

bool Notice::Has(std::string_view kind, std::string_view fragment) {
    for (auto& l : State().lines)
        if (l.kind == kind && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Notice::Clear() {
    State().lines.clear();
}

int Notice::Listen(std::function<void(const NoticeLine&)> listener) {
    auto& s = State();
    s.listeners[s.next] = std::move(listener);
    return s.next++;
}

void Notice::Unlisten(int id) {
    State().listeners.erase(id);
}

}  // namespace eng
