/*
 * Connects a scene component to the engine's shared music channel. The audio service is looked up
 * on each call, and without a current engine the calls do nothing or give a neutral result.
 * Whether music plays is not stored here but read from the channel's owner, so a source stops
 * counting as playing once another one starts.
 */
#include "platform/sound/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/sound/Audio.h"

ENG_REGISTER(eng::AudioSource)

namespace eng {
namespace {

Audio* CurrentAudio() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Service<Audio>() : nullptr;
}

}  // namespace

AudioSource::~AudioSource() {
    // Teardown of the whole scene runs no hooks; the channel must not name a dead source.
    if (Audio* audio = CurrentAudio(); audio && audio->OwnsMusic(this)) audio->StopMusic(this);
}

AudioClip AudioSource::Clip() const {
    Audio* audio = CurrentAudio();
    if (clip.empty() || !audio) return AudioClip{clip, {}};
    return audio->LoadClip(clip);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    // Reaches the backend only while this source holds the channel; otherwise the stored value
    // waits for the next Play.
    if (Audio* audio = CurrentAudio()) audio->SetMusicVolume(this, v);
}

void AudioSource::Play() {
    Audio* audio = CurrentAudio();
    if (!audio || clip.empty()) return;
    audio->PlayMusic(this, Clip(), volume, loop);
    startedAt_ = Time::time();
}

void AudioSource::Stop() {
    if (Audio* audio = CurrentAudio()) audio->StopMusic(this);
}

bool AudioSource::isPlaying() const {
    Audio* audio = CurrentAudio();
    return audio && audio->OwnsMusic(this);
}

float AudioSource::time() const {
    // Play at 12.0 and a call at 14.5 give 2.5.
    return isPlaying() ? float(Time::time() - startedAt_) : 0.0f;
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    if (Audio* audio = CurrentAudio()) PlayOneShot(audio->LoadClip(clipPath), volumeScale);
}

void AudioSource::PlayOneShot(const AudioClip& effect, float volumeScale) {
    // Audio clamps the product, so volume 0.5 with scale 3 plays at 1.
    if (Audio* audio = CurrentAudio()) audio->PlayEffect(effect, volume * volumeScale);
}

void AudioSource::OnActivated() {
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

}  // namespace eng
