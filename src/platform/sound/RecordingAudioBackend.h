#pragma once
// The silent backend: plays nothing and writes down everything it was asked to do, for tests
// and for machines without sound.

#include <string>
#include <vector>

#include "platform/sound/AudioBackend.h"

namespace eng {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Music, Stop, Volume, Effect };
    struct Entry {
        Kind kind;
        std::string clip;  // empty for Stop and Volume
        float volume = 0;
        bool loop = false;
        bool isAudio = false;
    };

    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // The music playing now: its clip name ("" when none), volume and loop flag.
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    bool musicLoops() const { return musicLoops_; }
    std::vector<Entry> Effects() const;

private:
    std::vector<Entry> entries_;
    std::string music_;
    float musicVolume_ = 0;
    bool musicLoops_ = false;
};

}  // namespace eng
