/*
 * Copies the renderer's output into memory and encodes it as a PNG, and separately picks free file
 * names from the clock. Write reports each failure through its return value and, if the caller
 * passed a string, a reason.
 */
#include "platform/sdl/Screenshot.h"

#include <stb_image_write.h>

#include <ctime>
#include <vector>

namespace eng {

bool Screenshot::Write(SDL_Renderer* renderer, const std::filesystem::path& file,
                       std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(std::string("no picture to read: ") + SDL_GetError());
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine: what stb writes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) !=
        0)
        return fail(std::string("reading the picture failed: ") + SDL_GetError());
    // Alpha is every fourth byte, starting at index 3; leftover alpha from blending would make the
    // picture partly transparent.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    // An error here is not reported by itself; if the directory is unusable, writing the file
    // fails below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), w, h, 4, pixels.data(), w * 4))
        return fail("cannot write " + file.string());
    return true;
}

std::filesystem::path Screenshot::NextFileName(const std::filesystem::path& dir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path file = dir / ("homestead-" + std::string(stamp) + ".png");
    // The counter starts at 2, so a second picture in the same second ends in "-2". The name is
    // only checked, not reserved.
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = dir / ("homestead-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace eng
