#pragma once
// An effect that removes itself 1.5 s after it first became active (the puff of a cannon ball).

#include "platform/scene/Script.h"

class EffOver : public eng::Script {
    ENG_SCRIPT(EffOver, eng::Script)
public:
    float OverTime = 0;  // seconds left

    void Start() override;
    void Update() override;
};
