#pragma once
// The logic of the panel HeadPanel.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class HeadPanelManager;

class HeadPanelCtrl : public eng::Script {
    ENG_SCRIPT(HeadPanelCtrl, eng::Script)
public:
    eng::Ref<HeadPanelManager> HeadPanelmanager;

    void Init();
    void Back();
    // Nothing to redraw: the head panel shows what its template holds.
    void Refresh() {}

    ENG_METHODS(Back, Refresh)
};
