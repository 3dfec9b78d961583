#pragma once
// The item-gain popup: slides left and fades, then removes itself after 1.2 s.

#include "platform/scene/Script.h"

class GainPanel : public eng::Script {
    ENG_SCRIPT(GainPanel, eng::Script)
public:
    float isTime = 1.2f;  // seconds left
    ENG_FIELDS(isTime)

    void Update() override;
};
