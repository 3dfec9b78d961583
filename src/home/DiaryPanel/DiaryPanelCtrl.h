#pragma once
// The logic of the max-energy panel: the video offer and closing. The diary list the panel was
// laid out for has no content, so its refreshes do nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DiaryPanelManager;

class DiaryPanelCtrl : public eng::Script {
    ENG_SCRIPT(DiaryPanelCtrl, eng::Script)
public:
    eng::Ref<DiaryPanelManager> DiaryPanelmanager;
    bool isTask = false;  // read by nothing

    void Init();
    void Back();
    // The max-energy video; the panel closes either way.
    void AdBtn();
    void MakeOdID();
    void Refreshc() {}
    void Refresh() {}
    void Clear() {}

    ENG_METHODS(Back, AdBtn, MakeOdID, Refreshc, Refresh, Clear)
};
