#pragma once
// The Harbour's camp panel: "Bg/Out" (bound to the hub's CampOut) builds the player figure from
// the save at the camp's marker and brings the family out, "Bg/Find" picks what lies under the
// figure and puts the tool it is worked with in its hands, "Bg/Use" opens the panel for that
// target and "Bg/Crouch" is the crouch button. Without a figure the last three do nothing.

#include "platform/scene/Script.h"

class CampPanel : public eng::Script {
    ENG_SCRIPT(CampPanel, eng::Script)
public:
    static constexpr const char* kMarker = "CampMarker";
    static constexpr const char* kStick = "Canvas/Camp/Bg/Stick";

    void Find();
    void Use();
    void Crouch();

    ENG_METHODS(Find, Use, Crouch)
};
