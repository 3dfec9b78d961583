// Tools: sounds of the interface, through the audio source on the hub's own object.

#include "platform/sound/AudioSource.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

void PlayAudioClip(const std::string& clip) {
    UiManager* hub = UiManager::_Instance.get();
    if (clip.empty() || !hub) return;
    eng::Object& owner = *hub->gameObject();
    auto* source = owner.GetComponent<eng::AudioSource>();
    if (!source) source = owner.AddComponent<eng::AudioSource>();
    source->PlayOneShot(clip, hub->Sound);
}

void PlayerSound() {
    PlayAudioClip(kClickClip);
}

}  // namespace Tools
