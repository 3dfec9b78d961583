#pragma once
// The sound of one engine: its backend (the silent recording one unless a window backend sets
// its own), clips by resource path, and which source holds the music channel.

#include <memory>
#include <string_view>

#include "platform/sound/AudioBackend.h"
#include "platform/sound/AudioClip.h"

namespace eng {

class AudioSource;
class Engine;
class RecordingAudioBackend;

class Audio {
public:
    explicit Audio(Engine& engine);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio& Current();

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The recording backend when that is the one in use, otherwise nullptr.
    RecordingAudioBackend* recording() { return recording_; }

    // "Audio/Main" -> assets/Audio/Main.ogg or .wav; see AudioClip for a missing file.
    AudioClip LoadClip(std::string_view path) const;
    // A one-shot effect at `volume` (0..1).
    void PlayEffect(const AudioClip& clip, float volume);

    // The music channel's owner (sources call these).
    void PlayMusic(AudioSource* source, const AudioClip& clip, float volume, bool loop);
    void StopMusic(AudioSource* source);
    void SetMusicVolume(AudioSource* source, float volume);
    bool OwnsMusic(const AudioSource* source) const { return source && source == musicOwner_; }

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    AudioSource* musicOwner_ = nullptr;
};

}  // namespace eng
