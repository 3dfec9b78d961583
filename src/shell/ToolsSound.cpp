// Tools: sounds of the interface.

#include "shell/ToolsUi.h"

namespace Tools {

void PlayAudioClip(const std::string& clip) {
    if (clip.empty()) return;
}

void PlayerSound() {
    PlayAudioClip("Audio/Gse_button_001");
}

}  // namespace Tools
