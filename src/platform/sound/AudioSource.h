#pragma once
// A sound source on an object: the music it plays (one piece at a time for the whole game; a
// source that starts music takes the channel from any other) and one-shot effects at the
// source's volume times a scale. Music stops when its source is disabled, deactivated or
// destroyed. With playOnAwake the clip starts when the source goes live.
//
// Template: {"type": "AudioSource", "clip": "Audio/Main", "volume": 0.5, "loop": true}.

#include <string>

#include "platform/scene/Component.h"
#include "platform/sound/AudioClip.h"

namespace eng {

class AudioSource : public Component {
    ENG_COMPONENT(AudioSource, Component)
public:
    ~AudioSource() override;

    // Template fields; in code use the setters, which reach a playing piece.
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    ENG_FIELDS(clip, volume, loop, playOnAwake)

    // The clip by resource path; "" for none.
    void SetClip(std::string path) { clip = std::move(path); }
    AudioClip Clip() const;
    void SetVolume(float v);
    void SetLoop(bool on) { loop = on; }

    void Play();
    void Stop();
    // While its music plays (a piece that does not loop counts as playing until stopped or
    // replaced: the engine does not know clip lengths).
    bool isPlaying() const;
    // Seconds since Play, 0 when not playing.
    float time() const;

    void PlayOneShot(const std::string& clipPath, float volumeScale = 1);
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    double startedAt_ = 0;
};

}  // namespace eng
