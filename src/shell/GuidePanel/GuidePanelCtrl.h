#pragma once
// The logic of the guide pointer: the cutscene that used it closes it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class GuidePanelManager;

class GuidePanelCtrl : public eng::Script {
    ENG_SCRIPT(GuidePanelCtrl, eng::Script)
public:
    eng::Ref<GuidePanelManager> GuidePanelmanager;

    void Init();
    void Over();

    ENG_METHODS(Over)
};
