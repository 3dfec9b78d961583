#pragma once
// A tree row of a template: its button answers a click with nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class TreeItem : public eng::Script {
    ENG_SCRIPT(TreeItem, eng::Script)
public:
    eng::Ref<eng::Button> End;

    void Start() override;
    void OnChick() {}

    ENG_METHODS(OnChick)
};
