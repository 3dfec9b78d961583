#pragma once
// The debug log. Game code writes its diagnostic lines here; tests read them back, the runner and
// the window write them to stderr when asked and to debug.log in the data directory.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Debug(std::string_view line);
    // Lines written since the last Clear (kept in memory, bounded).
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();
    // Extra destinations (stderr, a file). Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace eng
