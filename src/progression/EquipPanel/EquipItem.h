#pragma once
// One row of the tool enhancement list: a tool of the forge's block that the player owns, with
// its name, icon, level stars and selection mark. A tap selects its tool.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class EquipItem : public eng::Script {
    ENG_SCRIPT(EquipItem, eng::Script)
public:
    eng::Ref<eng::Button> end;  // the row's button
    int id = 0;                 // list position of its tool
    int type = 0;               // 1 while selected
    int Lv = 0;                 // the level the row shows

    ENG_FIELDS(id, type, Lv)

    // At its first frame the row binds its button and draws its stars.
    void Start() override;
    // A tap: selects the row's tool unless it is selected already.
    void OnChick();
    // The three star images for Lv.
    void StarShow();

    ENG_METHODS(OnChick, StarShow)
};
