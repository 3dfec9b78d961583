#pragma once
// The find-password panel's logic. No code is sent and none can be checked on this device: the
// panel only leads on to the new-password panel, which says that a password cannot be reset.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FindPanelManager;

class FindPanelCtrl : public eng::Script {
    ENG_SCRIPT(FindPanelCtrl, eng::Script)
public:
    eng::Ref<FindPanelManager> FindPanelmanager;

    void Init();
    void Send();
    void NextStep();
    void Back();

    ENG_METHODS(Send, NextStep, Back)
};
