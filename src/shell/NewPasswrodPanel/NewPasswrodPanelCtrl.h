#pragma once
// The new-password panel's logic. Without a code that can be checked, a reset would hand any
// account to whoever asks, so no password is ever changed: a filled form is told so.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NewPasswrodPanelManager;

class NewPasswrodPanelCtrl : public eng::Script {
    ENG_SCRIPT(NewPasswrodPanelCtrl, eng::Script)
public:
    eng::Ref<NewPasswrodPanelManager> NewPasswrodPanelmanager;

    void Init();
    void Enter();

    ENG_METHODS(Enter)
};
