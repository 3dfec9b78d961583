#pragma once
// Sounds of a widget: one clip as the pointer comes over it, one as it leaves and one on a
// click. The widgets under one parent share the sound source on that parent, so their sounds
// overlap rather than cut each other off.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class AudioSource;
}

class ButtonEventWithAudio : public eng::Script {
    ENG_SCRIPT(ButtonEventWithAudio, eng::Script)
public:
    std::string enterClip;
    std::string clickClip;
    std::string exitClip;
    ENG_FIELDS(enterClip, clickClip, exitClip)
    eng::Ref<eng::AudioSource> m_AudioSource;

    void Start() override;
    void OnPointerEnter(const eng::PointerEvent&) override;
    void OnPointerExit(const eng::PointerEvent&) override;
    void OnPointerClick(const eng::PointerEvent&) override;

private:
    void Play(const std::string& clip);
};
