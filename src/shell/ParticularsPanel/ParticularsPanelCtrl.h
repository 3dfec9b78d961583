#pragma once
// The logic of the particulars page: its texts never change.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ParticularsPanelManager;

class ParticularsPanelCtrl : public eng::Script {
    ENG_SCRIPT(ParticularsPanelCtrl, eng::Script)
public:
    eng::Ref<ParticularsPanelManager> ParticularsPanelmanager;

    void Init();
    void Refresh();
    void Back();

    ENG_METHODS(Refresh, Back)
};
