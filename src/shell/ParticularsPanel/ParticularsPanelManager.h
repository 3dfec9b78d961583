#pragma once
// A page of eleven fixed texts about the homeland; the texts are the template's own.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ParticularsPanelCtrl;
class ParticularsPanelView;

class ParticularsPanelManager : public eng::Script {
    ENG_SCRIPT(ParticularsPanelManager, eng::Script)
public:
    eng::Ref<ParticularsPanelCtrl> ParticularsPanelctrl;
    eng::Ref<ParticularsPanelView> ParticularsPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
