/*
 * Passes sound requests to a replaceable backend, clamping volumes to 0..1 on the way, and
 * remembers which source holds the music channel. Stop and volume requests from a source that is
 * not the owner are dropped, so one that lost the channel cannot disturb the piece that replaced
 * its own.
 */
#include "platform/sound/Audio.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/sound/RecordingAudioBackend.h"

namespace eng {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {
    auto recording = std::make_unique<RecordingAudioBackend>();
    // Taken before the move below empties the local; backend_ owns the object.
    recording_ = recording.get();
    backend_ = std::move(recording);
}

Audio& Audio::Current() {
    return Engine::Current().Service<Audio>();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Renewed with the backend, so it is null for another kind and does not outlive the one
    // replaced.
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend.get());
    backend_ = std::move(backend);
}

AudioClip Audio::LoadClip(std::string_view path) const {
    AudioClip clip{std::string(path), {}};
    if (auto file = engine_.resources().Resolve("", path, {".ogg", ".wav"})) clip.file = *file;
    return clip;
}

void Audio::PlayEffect(const AudioClip& clip, float volume) {
    if (clip.empty()) return;
    backend_->PlayEffect(clip, Clamp01(volume));
}

void Audio::PlayMusic(AudioSource* source, const AudioClip& clip, float volume, bool loop) {
    musicOwner_ = source;
    backend_->PlayMusic(clip, Clamp01(volume), loop);
}

void Audio::StopMusic(AudioSource* source) {
    if (!OwnsMusic(source)) return;
    musicOwner_ = nullptr;
    backend_->StopMusic();
}

void Audio::SetMusicVolume(AudioSource* source, float volume) {
    if (OwnsMusic(source)) backend_->SetMusicVolume(Clamp01(volume));
}

}  // namespace eng
