#pragma once
// The logic of the entrusting panel for the family member NpcID: its jobs with their rolled
// amounts while it is free, its product while one waits; entrusting pays and sends it to work,
// collecting fills the pack and sends it to rest.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class EntPanelManager;
class EntPanelView;
struct Family;
struct MyFamily;

class EntPanelCtrl : public eng::Script {
    ENG_SCRIPT(EntPanelCtrl, eng::Script)
public:
    static constexpr int kGold = 50, kEnergy = 5, kExp = 10;  // what a job costs and gives
    // Language ids: the price, no job chosen, too little gold or energy, no pack room, the
    // experience text.
    static constexpr int kPriceText = 749, kPickJob = 753, kNoGold = 536, kNoEnergy = 513;
    static constexpr int kNoRoom = 719, kExpText = 107;
    static constexpr int kEntrustGuide = 17, kCollectGuide = 19;

    eng::Ref<EntPanelManager> EntPanelmanager;
    eng::Ref<eng::Object> Npc;  // the member's body
    int NpcID = 0;              // matched against Family::NpcID
    int RecID = 0;
    int PropM = 0;
    int PropMN = 0;
    int FamID = 0;

    void Init();
    void Refresh();
    void ConProp(int Prop, int PropN);
    void EntNpc();
    void AddProp();
    void Back();
    void CL();
    void GuideR();

    ENG_METHODS(Refresh, EntNpc, AddProp, Back, CL, GuideR)

private:
    EntPanelView* View() const;
    void ShowJobs(const ::Family& row);
    void ShowProduct(const ::MyFamily& record);
    void Pay();
    void GainExp();
    // The member's body leaves the figure's sight: collider off, no longer the target.
    void Release();
};
