#pragma once
// The owner of the ambient train: once a minute, while none is out, it sends a decorative train
// that pulls in, lets one walker off and leaves.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MetNpc : public eng::Script {
    ENG_SCRIPT(MetNpc, eng::Script)
public:
    static constexpr float kFirst = 1;
    static constexpr float kEvery = 60;

    eng::Ref<eng::Object> Met;  // the train now out
    bool isGo = false;

    void Start() override;
    void Metnpcgo();

    ENG_FIELDS(isGo)
    ENG_METHODS(Metnpcgo)
};
