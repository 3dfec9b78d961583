#pragma once
// The guide pointer's view: it finds the pointer "Bg/Bu" and binds nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class GuidePanelManager;
class GuidePanelCtrl;

class GuidePanelView : public eng::Script {
    ENG_SCRIPT(GuidePanelView, eng::Script)
public:
    eng::Ref<GuidePanelManager> GuidePanelmanager;
    eng::Ref<eng::Object> Move;

    void Init();
    void FindUI();
    void EventBind();
};
