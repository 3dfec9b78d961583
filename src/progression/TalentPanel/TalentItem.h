#pragma once
// One row of the talent list; a tap opens the detail of its talent.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class TalentItem : public eng::Script {
    ENG_SCRIPT(TalentItem, eng::Script)
public:
    eng::Ref<eng::Button> End;  // the row's button
    int ID = 0;                 // the talent's list position

    ENG_FIELDS(ID)

    // At its first frame the row binds its button.
    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
