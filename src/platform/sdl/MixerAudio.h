#pragma once
// Sound through SDL_mixer: one music channel and one-shot effects on the mixer's channels.
// With no audio device the mixer is opened on SDL's dummy driver, so the game runs silent
// instead of failing. Clips are loaded on first use and kept.

#include <map>
#include <string>

#include "platform/sound/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

class MixerAudio : public AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool open() const { return open_; }

    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const AudioClip& clip, float volume) override;

private:
    _Mix_Music* Music(const AudioClip& clip);
    Mix_Chunk* Effect(const AudioClip& clip);

    bool open_ = false;
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace eng
