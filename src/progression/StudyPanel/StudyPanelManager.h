#pragma once
// The study panel: a study point's tap opens it on one talent, whose next level it sells for
// coins or a rewarded video.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class StudyPanelCtrl;
class StudyPanelView;

class StudyPanelManager : public eng::Script {
    ENG_SCRIPT(StudyPanelManager, eng::Script)
public:
    eng::Ref<StudyPanelCtrl> StudyPanelctrl;
    eng::Ref<StudyPanelView> StudyPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
