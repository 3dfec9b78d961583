#pragma once
// Marks the scene root "Srt": the building sites; on start it tells the hub which object that is.

#include "platform/scene/Script.h"

class Sroot : public eng::Script {
    ENG_SCRIPT(Sroot, eng::Script)
public:
    void Start() override;
};
