#pragma once
// A sound clip by resource path ("Audio/Main" is assets/Audio/Main.ogg or .wav). A clip whose
// file is missing keeps its name, so a recording backend can tell what was asked for, but it is
// not audio: `isAudio()` is false and a real backend plays nothing for it. Game code that must
// treat "not an audio clip" as "no clip" tests isAudio().

#include <filesystem>
#include <string>

namespace eng {

struct AudioClip {
    std::string name;            // the resource path it was asked for
    std::filesystem::path file;  // empty when no such audio file exists

    bool isAudio() const { return !file.empty(); }
    bool empty() const { return name.empty(); }
};

}  // namespace eng
