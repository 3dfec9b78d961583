#pragma once
// The notice panel's view finds and binds nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NoticePanelManager;
class NoticePanelCtrl;

class NoticePanelView : public eng::Script {
    ENG_SCRIPT(NoticePanelView, eng::Script)
public:
    eng::Ref<NoticePanelManager> NoticePanelmanager;

    void Init();
    void FindUI();
    void EventBind();
};
