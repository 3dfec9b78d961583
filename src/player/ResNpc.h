#pragma once
// A tap target that only costs energy: a tap spends 1 while the player has any and the target is
// live. No template places one.

#include "platform/scene/Script.h"

class ResNpc : public eng::Script {
    ENG_SCRIPT(ResNpc, eng::Script)
public:
    bool isTarget = true;
    int id = 0;
    int JhCD = 0;  // counts the taps down; nothing reads it
    int PropId = 0;

    void OnPointerClick(const eng::PointerEvent& event) override;

    ENG_FIELDS(isTarget, id, JhCD, PropId)
};
