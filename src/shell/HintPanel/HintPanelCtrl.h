#pragma once
// The logic of the panel HintPanel.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class HintPanelManager;

class HintPanelCtrl : public eng::Script {
    ENG_SCRIPT(HintPanelCtrl, eng::Script)
public:
    eng::Ref<HintPanelManager> HintPanelmanager;

    void Init();
    // Shows `text` and hides the panel 1 s later; a second call within that second schedules a
    // second hide, and the first still hides the panel at its time.
    void Hin(const std::string& text);
    void Back();

    ENG_METHODS(Hin, Back)
};
