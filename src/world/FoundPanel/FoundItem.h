#pragma once
// One map row of the founding panel: the map it shows, and its button, which chooses that map.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class FoundItem : public eng::Script {
    ENG_SCRIPT(FoundItem, eng::Script)
public:
    int str = 0;   // the row's Map::Id
    int type = 0;  // the row's Map::Type
    eng::Ref<eng::Button> Btn;

    void Awake() override;
    // Makes this row's map the chosen one and redraws the list.
    void OnClick();

    ENG_METHODS(OnClick)
};
