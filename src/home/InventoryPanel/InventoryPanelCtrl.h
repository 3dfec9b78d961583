#pragma once
// The logic of the offline-earnings pop-up. Up to an hour away counts: the energy is added as the
// span is taken, the coins wait here. Neither collection saves; the next save writes them.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class InventoryPanelManager;
class InventoryPanelView;

class InventoryPanelCtrl : public eng::Script {
    ENG_SCRIPT(InventoryPanelCtrl, eng::Script)
public:
    static constexpr int64_t kMaxSeconds = 3600;  // an hour away pays as much as a longer absence
    static constexpr int kMaxEnergy = 60;
    static constexpr int64_t kSmallest = 50;   // fewer coins close the pop-up unoffered
    static constexpr int kRateUnit = 150;      // a Level row's Ep is the rate in 150ths
    static constexpr int kCollectedText = 43;  // Language positions
    static constexpr int kNoVideoText = 1034;

    eng::Ref<InventoryPanelManager> InventoryPanelmanager;
    int64_t Tbo = 0;  // the coins on offer; 0 once used

    void Init();
    // Takes the time away since the last visit, adds its energy and prices its coins.
    void Mtbo();
    // Shows the coins on offer, or closes the pop-up when they are too few.
    void Refresh();
    void BoBtn();
    void AdBtn();
    void MakeOdID();
    void Back();

    ENG_METHODS(Mtbo, Refresh, BoBtn, AdBtn, MakeOdID, Back)

    // The coins and energy that `seconds` away earn at a rate of `ep` 150ths.
    struct Earnings {
        int64_t coins = 0;
        int energy = 0;
    };
    static Earnings ForSpan(int64_t seconds, int ep);

private:
    InventoryPanelView* View() const;
};
