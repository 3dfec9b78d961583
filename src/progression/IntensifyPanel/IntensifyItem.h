#pragma once
// A row of the gear's list: a weapon, outfit or back item the slot owns, with the level it had
// when the list was drawn. A tap opens its enhance view, or its top-level view at its top.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class IntensifyItem : public eng::Script {
    ENG_SCRIPT(IntensifyItem, eng::Script)
public:
    eng::Ref<eng::Button> end;
    int Icon = 0;
    int str = 0;  // 1 weapon, 2 outfit, 3 back item
    int Id = 0;
    int lv = 0;

    ENG_FIELDS(Icon, str, Id, lv)

    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
