/*
 * Opens SDL_mixer once, falling back to the silent driver, and plays clips from two caches keyed
 * by file path. Playing looks the clip up through Music or Effect, which load it on first use and
 * return null when it cannot be played. The loaded sounds belong to this object and are freed in
 * the destructor before the mixer closes. When no mixer could be opened, the calls do nothing.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace eng {
namespace {

// Without a sound card or a sound server, asking ALSA fills stderr with its complaints; go to
// the silent driver at once.
bool NoSoundDevice() {
    // A driver or sound server named in the environment counts as a device, whatever the file
    // system shows.
    if (std::getenv("SDL_AUDIODRIVER")) return false;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (std::getenv("PULSE_SERVER")) return false;
    if (runtime && (std::filesystem::exists(std::filesystem::path(runtime) / "pulse", ec) ||
                    std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec)))
        return false;
    return true;
}

int MixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.7 gives 89.6, then
    // 90.1, and is cut to 90.
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // The subsystem is shut down again so that a second attempt initialises it anew and reads the
    // driver hint set in between.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

MixerAudio::MixerAudio() {
    if (NoSoundDevice()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    open_ = OpenMixer();
    if (!open_) {
        Log::Debug(std::string("No audio device (") + Mix_GetError() + "); the game runs silent");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = OpenMixer();
    }
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback has to stop before the sounds are freed, and they have to be freed while the mixer
    // is still open.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, m] : music_) Mix_FreeMusic(m);
    for (auto& [file, c] : effects_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::Music(const AudioClip& clip) {
    if (!open_ || !clip.isAudio()) return nullptr;
    // The null entry stays when loading fails, so a bad file is tried and logged once, not at each
    // play.
    auto [it, made] = music_.try_emplace(clip.file.string(), nullptr);
    if (made) {
        it->second = Mix_LoadMUS(it->first.c_str());
        if (!it->second) Log::Debug("Cannot play " + it->first + ": " + Mix_GetError());
    }
    return it->second;
}

Mix_Chunk* MixerAudio::Effect(const AudioClip& clip) {
    if (!open_ || !clip.isAudio()) return nullptr;
    auto [it, made] = effects_.try_emplace(clip.file.string(), nullptr);
    if (made) {
        it->second = Mix_LoadWAV(it->first.c_str());
        if (!it->second) Log::Debug("Cannot play " + it->first + ": " + Mix_GetError());
    }
    return it->second;
}

void MixerAudio::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    Mix_Music* m = Music(clip);
    // A clip that cannot be played silences the previous music instead of letting it run on.
    if (!m) return StopMusic();
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void MixerAudio::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

void MixerAudio::PlayEffect(const AudioClip& clip, float volume) {
    Mix_Chunk* c = Effect(clip);
    if (!c) return;
    // The volume is stored in the cached chunk, so it is set again for each play.
    Mix_VolumeChunk(c, MixerVolume(volume));
    Mix_PlayChannel(-1, c, 0);  // no free channel: the effect is skipped
}

}  // namespace eng
