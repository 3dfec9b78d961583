#pragma once
// The logic of the station panel: the list of the "Zd" destinations offered at the station
// `JC`, each a MetroItem with its fare.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MetroPanelManager;
class MetroPanelView;

class MetroPanelCtrl : public eng::Script {
    ENG_SCRIPT(MetroPanelCtrl, eng::Script)
public:
    static constexpr int kFareText = 106;

    eng::Ref<MetroPanelManager> MetroPanelmanager;
    eng::Ref<eng::Object> JC;  // the station whose panel is open
    int NpcID = 0;             // that station's world-object id

    void Init();
    // Lists the destinations of `JC`; with no station the panel closes.
    void Refresh();
    void ShanChu();
    void Back();

    ENG_METHODS(Refresh, ShanChu, Back)

private:
    MetroPanelView* View() const;
};
