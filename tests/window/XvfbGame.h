#pragma once
// Runs the game's executable in a real window under Xvfb (software renderer, silent sound) and
// reads back the PNG it writes with --screenshot.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace xvfb {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
    const unsigned char* At(int x, int y) const { return pixels.get() + (y * width + x) * 3; }
};

// How many colours the rectangle from (left, top) to (right, bottom), those excluded, holds: a
// picture has shading and edges, dozens of colours where a label or a plain area has a few.
inline int ColoursIn(const Picture& p, int left, int top, int right, int bottom) {
    std::set<uint32_t> seen;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const unsigned char* c = p.At(x, y);
            seen.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
        }
    return int(seen.size());
}

inline Picture Load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

inline int RunShell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

inline const std::string kRun = "timeout -k 5 60 xvfb-run -a -s '-screen 0 1280x720x24' ";

// Whether Xvfb can start here; the caller skips its test when not.
inline bool Available() {
    return RunShell("command -v xvfb-run > /dev/null 2>&1") == 0 &&
           RunShell(kRun + "true > /dev/null 2>&1") == 0;
}

// The game with `arguments` in a window; its output goes to `log`. Returns its exit code.
inline int RunGame(const std::string& arguments, const std::filesystem::path& log) {
    // Leak checking stops at the process edge: the system libraries under SDL keep what they
    // hold.
    return RunShell(
        "ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy " + kRun +
        Quoted(std::filesystem::path(HOMESTEAD_BINARY_DIR) / "src/app/homestead") + " " +
        arguments + " > " + Quoted(log) + " 2>&1");
}

}  // namespace xvfb
