#pragma once
// Places person 5's recruitable villager in the scene while she is not yet recruited.

#include "platform/scene/Script.h"

class FamNpc : public eng::Script {
    ENG_SCRIPT(FamNpc, eng::Script)
public:
    static constexpr int kMember = 5;
    static constexpr int kVillager = 1049;  // its world object

    void Start() override;
};
