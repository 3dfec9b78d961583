#pragma once
// The notice panel has no logic but closing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NoticePanelManager;

class NoticePanelCtrl : public eng::Script {
    ENG_SCRIPT(NoticePanelCtrl, eng::Script)
public:
    eng::Ref<NoticePanelManager> NoticePanelmanager;

    void Init();
    void Back();

    ENG_METHODS(Back)
};
