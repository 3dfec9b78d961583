/*
 * Reads and writes the window settings as JSON, falling back to defaults so that a bad file never
 * stops the window from opening.
 */
#include "platform/sdl/WindowSettings.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace eng {
namespace {

// The lower bounds equal the minimum size that WindowBackend sets on the window.
bool Plausible(int w, int h) {
    return w >= 320 && h >= 200 && w <= 16384 && h <= 16384;
}

}  // namespace

WindowSettings WindowSettings::Load(const std::filesystem::path& dataDir) {
    WindowSettings s;
    auto text = ReadWholeFile(dataDir / kFileName);
    if (!text) return s;
    WindowSettings read;
    if (!json::Read(*text, read)) {
        Log::Debug("window.json cannot be read; the window opens at its default size");
        return s;
    }
    // Only the size is replaced, and both sides together: 100x720 becomes 1280x720, while
    // fullscreen keeps its stored value.
    if (!Plausible(read.width, read.height)) {
        read.width = kDefaultWidth;
        read.height = kDefaultHeight;
    }
    return read;
}

bool WindowSettings::Save(const std::filesystem::path& dataDir) const {
    std::string text;
    if (!json::Write(*this, text)) return false;
    auto r = WriteFileAtomically(dataDir / kFileName, text, false);
    if (!r) Log::Debug("window.json cannot be written: " + r.error);
    return r.ok;
}

}  // namespace eng
