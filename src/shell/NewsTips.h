#pragma once
// The toast's timer: on the toast object, switched on by each toast; hides the toast when its
// time is up.

#include "platform/scene/Script.h"

class NewsTips : public eng::Script {
    ENG_SCRIPT(NewsTips, eng::Script)
public:
    float BTC = 1.5f;  // seconds left
    ENG_FIELDS(BTC)

    void Update() override;
};
