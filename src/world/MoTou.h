#pragma once
// Shows and hides its child "Bip001" for buttons and animation events.

#include "platform/scene/Script.h"

class MoTou : public eng::Script {
    ENG_SCRIPT(MoTou, eng::Script)
public:
    void Open();
    void Back();
    ENG_METHODS(Open, Back)
};
