#pragma once
// A villager who repeats one line whenever more than 8 s of play have passed since the last.

#include "platform/scene/Script.h"

class Lao : public eng::Script {
    ENG_SCRIPT(Lao, eng::Script)
public:
    static constexpr int kLine = 779;  // Language position
    static constexpr float kGap = 8.0f;

    float StrTime = 0;  // seconds since the last line

    void Update() override;

    ENG_FIELDS(StrTime)
};
