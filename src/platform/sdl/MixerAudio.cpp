#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace eng {
namespace {

// Without a sound card or a sound server, asking ALSA fills stderr with its complaints; go to
// the silent driver at once.
bool NoSoundDevice() {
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

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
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
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
