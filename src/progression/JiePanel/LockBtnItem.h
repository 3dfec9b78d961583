#pragma once
// A button placed by a template that opens the detail of one talent.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class LockBtnItem : public eng::Script {
    ENG_SCRIPT(LockBtnItem, eng::Script)
public:
    eng::Ref<eng::Button> Btn;  // its own button
    int str = 0;                // the talent's list position, set in the template

    ENG_FIELDS(str)

    // At its first frame the button binds its click.
    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
