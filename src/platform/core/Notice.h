#pragma once
// What a player would notice (a panel opened, a toast and its text, a scene loaded, a save).
// Game code posts; the headless runner prints, tests read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct NoticeLine {
    std::string kind;  // "panel", "toast", "scene", "save", ...
    std::string text;
};

class Notice {
public:
    static void Post(std::string_view kind, std::string_view text);
    static const std::vector<NoticeLine>& All();
    static bool Has(std::string_view kind, std::string_view fragment);
    static void Clear();
    static int Listen(std::function<void(const NoticeLine&)> listener);
    static void Unlisten(int id);
};

}  // namespace eng
