#pragma once
// The logic of the recruiting panel: the offer of the villager NpcID (its member's name, price
// and jobs, and whether its bed is built) and the recruit, which pays, makes it a member and
// sends the villager off.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RecPanelManager;
class RecPanelView;

class RecPanelCtrl : public eng::Script {
    ENG_SCRIPT(RecPanelCtrl, eng::Script)
public:
    // Language ids: the gold texts, no bed, too little gold.
    static constexpr int kPriceText = 749, kWageText = 750, kNoBed = 748, kNoGold = 516;
    static constexpr int kRecruitGuide = 18;

    eng::Ref<RecPanelManager> RecPanelmanager;
    eng::Ref<eng::Object> Npc;  // the recruitable villager
    int NpcID = 0;              // its walker's Id, matched against Family::CNpcID
    int Gold = 0;
    int RecID = 0;  // the Family Id offered
    bool isOK = false;

    void Init();
    void Refresh();
    void RecNpc();
    void Over();
    void Back();
    void CL();
    void GuideR();

    ENG_METHODS(Refresh, RecNpc, Over, Back, CL, GuideR)

private:
    RecPanelView* View() const;
};
