#pragma once
// A magic circle under a room or a repaired ruin: it removes itself when its effect ends.

#include "platform/scene/Script.h"

class Fazhen : public eng::Script {
    ENG_SCRIPT(Fazhen, eng::Script)
public:
    bool IsOK = false;
    ENG_FIELDS(IsOK)

    void Init();
    void Update() override;
};
