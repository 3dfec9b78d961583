#pragma once
// The logic of the feeding panel. The opener sets the animal (`NpcID`, its kind: 4441 a chicken,
// 4442 a cow; `Npc`, the animal object) and refreshes; Refresh fills the panel from the animal's
// Feed rows (a later row of the same kind wins) and marks in red what the player lacks. Raise
// pays the energy and the feed and sends the animal home to produce, only for an idle animal of
// a known kind, with the feed and the energy tested again at the press.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RaisePanelManager;
class RaisePanelView;
class PenAnimal;
struct Feed;

class RaisePanelCtrl : public eng::Script {
    ENG_SCRIPT(RaisePanelCtrl, eng::Script)
public:
    static constexpr int kChicken = 4441, kCow = 4442;
    // Language texts.
    static constexpr int kShortOfFeed = 511, kShortOfEnergy = 513, kSeconds = 526, kEnergy = 555,
                         kTime = 677;
    static constexpr int kBusy = 1378;  // the animal is not idle

    eng::Ref<RaisePanelManager> RaisePanelmanager;
    int NpcID = 0;
    eng::Ref<eng::Object> Npc;
    bool isPropOk = false;
    bool isEpOk = false;
    int PropId = 0;
    int PropNum = 1;
    int CostEp = 1;

    ENG_FIELDS(NpcID, isPropOk, isEpOk, PropId, PropNum, CostEp)

    void Init();
    void Refresh();
    void Empty();
    void Raise();
    void Back();

    ENG_METHODS(Refresh, Empty, Raise, Back)

private:
    RaisePanelView* View() const;
    void Show(const ::Feed& row);
    // The animal of `Npc` that NpcID names; nullptr for another kind or a missing component.
    PenAnimal* Animal() const;
    bool FeedHeld() const;
    bool EnergyHeld() const;
};
