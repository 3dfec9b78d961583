#pragma once
// The enter-server panel's logic: with a server chosen and a slot in play, load the home.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SelectServerPanelManager;

class SelectServerPanelCtrl : public eng::Script {
    ENG_SCRIPT(SelectServerPanelCtrl, eng::Script)
public:
    // What the server name shows until a server is chosen.
    static constexpr const char* kNoServerYet = "服务器名称";

    eng::Ref<SelectServerPanelManager> SelectServerPanelmanager;

    void Init();
    void EnterInto();
    void Select();

    ENG_METHODS(EnterInto, Select)
};
