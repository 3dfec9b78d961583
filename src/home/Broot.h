#pragma once
// Marks the scene root "Brt": the rooms; on start it tells the hub which object that is.

#include "platform/scene/Script.h"

class Broot : public eng::Script {
    ENG_SCRIPT(Broot, eng::Script)
public:
    void Start() override;
};
