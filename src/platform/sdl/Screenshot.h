#pragma once
// PNG pictures of what the renderer has drawn. Call before SDL_RenderPresent: after it the
// back buffer's contents are undefined.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace eng {

class Screenshot {
public:
    // Writes the renderer's whole output as a PNG (creating the directory); false with a reason.
    static bool Write(SDL_Renderer* renderer, const std::filesystem::path& file,
                      std::string* error);
    // A new file name in dir from the local time: "homestead-20240131-154502.png" (with a
    // counter when one already exists).
    static std::filesystem::path NextFileName(const std::filesystem::path& dir);
};

}  // namespace eng
