#pragma once
// The logic of the tool collection: the list of every tool and the attack, and closing. Nothing
// here saves: the companion's new look reaches the file with the next save of any kind.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SciencePanelManager;

class SciencePanelCtrl : public eng::Script {
    ENG_SCRIPT(SciencePanelCtrl, eng::Script)
public:
    eng::Ref<SciencePanelManager> SciencePanelmanager;

    void Init();
    // Rebuilds the rows from the save and works the attack out anew.
    void Refresh();
    void Back();
    void CancelProp();

    ENG_METHODS(Refresh, Back, CancelProp)
};
