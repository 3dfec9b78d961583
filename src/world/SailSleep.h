#pragma once
// A floating thing of the harbour that rises away at 45 degrees along world z and is gone above
// height 10; anywhere but the harbour it switches itself off.

#include "platform/scene/Script.h"

class SailSleep : public eng::Script {
    ENG_SCRIPT(SailSleep, eng::Script)
public:
    static constexpr float kSpeed = 3;
    static constexpr float kGoneAbove = 10;

    void Start() override;
    void FixedUpdate() override;
};
