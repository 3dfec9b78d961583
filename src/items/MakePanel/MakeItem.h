#pragma once
// One row of the production list: a tap opens its recipe.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class MakeItem : public eng::Script {
    ENG_SCRIPT(MakeItem, eng::Script)
public:
    eng::Ref<eng::Button> End;  // the row's button
    int id = 0;                 // the recipe's list position
    int MaxNum = 0;             // not used
    int type = 0;
    int output = 0;
    int state = 0;

    ENG_FIELDS(id, MaxNum, type, output, state)

    // At its first frame the row binds its button.
    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
