#pragma once
// The guests who step out of the teleport: one guest every 10 s, from 2 s after the scene opens,
// for as long as it lasts.

#include "platform/scene/Script.h"

class Chuansong : public eng::Script {
    ENG_SCRIPT(Chuansong, eng::Script)
public:
    void Start() override;
    void Chuans();

    ENG_METHODS(Chuans)
};
