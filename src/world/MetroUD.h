#pragma once
// A metro station's train. The ride comes with the metro line; the spawner starts it with Init.

#include "platform/scene/Script.h"

class MetroUD : public eng::Script {
    ENG_SCRIPT(MetroUD, eng::Script)
public:
    bool initialised = false;
    void Init();
    ENG_METHODS(Init)
};
