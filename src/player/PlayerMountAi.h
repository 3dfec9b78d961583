#pragma once
// The mount under the riding figure (its child "Car"): the end of its busy clips frees the
// figure and stops it when it was moving.

#include "platform/scene/Script.h"

class PlayerMountAi : public eng::Script {
    ENG_SCRIPT(PlayerMountAi, eng::Script)
public:
    bool isBusy = false;
    float Speed = 0;

    // Clears the mount's and the figure's busy flags, then stops a moving figure.
    void OutBusy();

    ENG_FIELDS(isBusy, Speed)
    ENG_METHODS(OutBusy)
};
