#pragma once
// A new room grows out of the ground: its height rises from a tenth to full in 0.015 steps, one
// a frame, and then the script switches itself off.

#include "platform/scene/Script.h"

class BuiChu : public eng::Script {
    ENG_SCRIPT(BuiChu, eng::Script)
public:
    bool IsGo = false;
    float y = 0;
    ENG_FIELDS(IsGo, y)

    void Init();
    void Update() override;
};
