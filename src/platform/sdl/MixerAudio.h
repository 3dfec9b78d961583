#pragma once
// Sound through SDL_mixer. With no audio device the mixer is opened on SDL's dummy driver, so
// the game runs silent instead of failing.

namespace eng {

class MixerAudio {
public:
    MixerAudio();
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool open() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace eng
