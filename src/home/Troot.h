#pragma once
// Marks the scene root "Trt": the ruins the unlock steps repair; on start it tells the hub which
// object that is.

#include "platform/scene/Script.h"

class Troot : public eng::Script {
    ENG_SCRIPT(Troot, eng::Script)
public:
    void Start() override;
};
