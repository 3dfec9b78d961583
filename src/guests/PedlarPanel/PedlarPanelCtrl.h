#pragma once
// The logic of the trip panel: choosing and starting a trip, its progress while it runs, and
// collecting its loot. The trip's state is the hub's TuanOK (0 idle, 1 out, 2 back), the player
// record's Food (the chosen trip + 1) and Ore (way points reached), and the slot's basket
// Data::maildata. Nothing here saves: the next save of any kind writes it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PedlarPanelManager;
class PedlarPanelView;
struct Pedlar;

class PedlarPanelCtrl : public eng::Script {
    ENG_SCRIPT(PedlarPanelCtrl, eng::Script)
public:
    static constexpr int kTrips = 6;            // the first rows of Pedlar are offered
    static constexpr int kLootRowsPerTrip = 5;  // trip k's loot rows start at Drop row 5k
    static constexpr int kVideoTimes = 10;
    // Language positions.
    static constexpr int kNoEnergyText = 3;
    static constexpr int kEnergyWord = 48;
    static constexpr int kChooseText = 49;
    static constexpr int kBasketText = 50;
    static constexpr int kStartText = 314;
    static constexpr int kNotBackText = 330;

    eng::Ref<PedlarPanelManager> PedlarPanelmanager;
    int Mx = -1;  // the chosen trip; kept while the panel is closed

    ENG_FIELDS(Mx)

    void Init();
    // Shows the panel for the trip's state.
    void Refresh();
    void Xuanze(int y);
    // Unmarks every choice row but trip `id`'s.
    void RefItem(int id);
    // Starts the chosen trip.
    void EpBtn();
    // Every second while a trip runs: its progress, and back once the progress is full.
    void ShowTime();
    // Every ten seconds while a trip runs: the loot rows, when the basket has new finds.
    void ShowP();
    void PrBtn();
    void ADgo();
    void MakeOdID();
    // The trip loot's video reward: ten times the basket.
    void AdPr();
    // The view to the first room.
    void Tomap();
    void Omit();
    void Back();

    ENG_METHODS(Refresh, EpBtn, ShowTime, ShowP, PrBtn, ADgo, MakeOdID, AdPr, Tomap, Omit, Back)

private:
    PedlarPanelView* View() const;
    void ShowLoot();
    void ShowChoices();
    void BackToFirstRoom();
    void Collect(int times);
    void SetProgress(float value);
    static const ::Pedlar& Trip(int position);
};
