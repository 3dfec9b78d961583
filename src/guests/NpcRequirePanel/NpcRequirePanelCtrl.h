#pragma once
// The logic of the guest-order panel. The guest is the player figure's current target; when it
// has gone, serving and refusing only close the panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NpcRequirePanelManager;
class NpcRequirePanelView;
class ShopNpcMove;

class NpcRequirePanelCtrl : public eng::Script {
    ENG_SCRIPT(NpcRequirePanelCtrl, eng::Script)
public:
    // Language ids.
    static constexpr int kGoldEnd = 106, kExpText = 107, kTooFewItems = 511, kNoEnergy = 513;
    static constexpr int kNothingPicked = 765, kGuideDone = 619;
    static constexpr int kServeExp = 2, kSuggestedDineTime = 20, kAdoptEnergy = 2;
    static constexpr int kServeGuide = 11;  // the guide step that counts served suggestions

    eng::Ref<NpcRequirePanelManager> NpcRequirePanelmanager;
    int index = 0;                         // the ordered dish
    int TProp = 0, TPropN = 0, TGold = 0;  // the suggestion picked in the list
    int MProp = 0, MPropN = 0, MGold = 0;  // the suggestion adopted; served instead when set
    int DineTime = 0;

    void Init();
    // Fills the panel with the dish `id` and the suggestions of its menu group.
    void Refresh(int id);
    void ConProp(int prop, int count, int gold);
    void SugMenu();
    void Serving();
    void GoRefuse();
    void Back();
    // Lets the guest dine DineTime seconds and closes.
    void Refuse();
    void Eliminate();
    void GuideR();

    ENG_METHODS(SugMenu, Serving, GoRefuse, Back, Refuse, Eliminate, GuideR)

    // The guest the player figure targets; nullptr without one.
    static ShopNpcMove* TargetGuest();

private:
    NpcRequirePanelView* View() const;
    void ShowDish(int prop, int count, int gold);
    bool ServeSuggestion(ShopNpcMove& guest);
    bool ServeOrder(ShopNpcMove& guest);
    void GainExp();
    void CountGuideStep();
};
