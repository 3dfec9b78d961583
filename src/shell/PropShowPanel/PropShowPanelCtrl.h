#pragma once
// The logic of the item-info popup.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PropShowPanelManager;

class PropShowPanelCtrl : public eng::Script {
    ENG_SCRIPT(PropShowPanelCtrl, eng::Script)
public:
    eng::Ref<PropShowPanelManager> PropShowPanelmanager;

    void Init();
    // Shows the item `PropId`; for an id without a Prop row the texts are left empty and the icon
    // keeps what it showed.
    void Refresh(int PropId);
    void Back();

    ENG_METHODS(Back)
};
