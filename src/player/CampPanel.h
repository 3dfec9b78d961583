#pragma once
// The Harbour's camp panel: "Bg/Out" builds the player figure from the save at the camp's marker
// (none while one stands) and brings the family out, "Bg/Find" picks what lies under the figure,
// "Bg/Use" opens the panel for that target and "Bg/Crouch" is the crouch button. Without a figure
// the last three do nothing.

#include "platform/scene/Script.h"

class CampPanel : public eng::Script {
    ENG_SCRIPT(CampPanel, eng::Script)
public:
    static constexpr const char* kMarker = "CampMarker";

    void Out();
    void Find();
    void Use();
    void Crouch();

    ENG_METHODS(Out, Find, Use, Crouch)
};
