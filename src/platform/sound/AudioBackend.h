#pragma once
// Where sound goes. One music channel (a new piece replaces the one playing) and any number of
// one-shot effects. Volumes are 0..1. Clips that are not audio (AudioClip::isAudio false) play
// nothing on a real backend.

#include "platform/sound/AudioClip.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
};

}  // namespace eng
