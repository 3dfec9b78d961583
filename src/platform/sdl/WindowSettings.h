#pragma once
// The window's own settings, kept in "window.json" in the data directory beside the save (and
// never inside it): the last windowed size and whether the player chose fullscreen.

#include <filesystem>

#include "platform/json/Fields.h"

namespace eng {

struct WindowSettings {
    static constexpr const char* kFileName = "window.json";
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool fullscreen = false;
    ENG_FIELDS(width, height, fullscreen)

    // The settings in dataDir, or the defaults when the file is missing or unreadable. Sizes
    // outside what a window can be fall back to the default size.
    static WindowSettings Load(const std::filesystem::path& dataDir);
    // False (and a debug line) when the file cannot be written; the game goes on.
    bool Save(const std::filesystem::path& dataDir) const;
};

}  // namespace eng
