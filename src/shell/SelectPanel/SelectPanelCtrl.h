#pragma once
// The server list's logic: one row per server of the server table.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SelectPanelManager;

class SelectPanelCtrl : public eng::Script {
    ENG_SCRIPT(SelectPanelCtrl, eng::Script)
public:
    eng::Ref<SelectPanelManager> SelectPanelmanager;

    void Init();
    void Refresh();
    void Eliminate();
    void Back();

    ENG_METHODS(Refresh, Eliminate, Back)
};
