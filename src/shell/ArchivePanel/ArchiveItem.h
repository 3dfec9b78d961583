#pragma once
// One row of the save-slot panel: the slot it shows, and its button, which chooses that slot.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class ArchiveItem : public eng::Script {
    ENG_SCRIPT(ArchiveItem, eng::Script)
public:
    int Type = 0;
    int str = 0;
    std::string Name;
    eng::Ref<eng::Button> Btn;

    void Awake() override;
    // Makes this row's slot the chosen one and redraws the list.
    void OnClick();

    ENG_METHODS(OnClick)
};
