/*
 * Joins the CoinPurse rules to the live game: reads the coins from the first player record of the
 * slot in play, lets CoinPurse work out the change, then stores it and updates the HUD widgets. A
 * missing slot throws, while a missing HUD is tolerated.
 */
#include "guests/CoinTools.h"

#include <stdexcept>

#include "guests/CoinPurse.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/core/Checked.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/UiManager.h"

namespace {

::Archive& Record() {
    ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    if (!slot) throw std::logic_error("coins: no save slot in play");
    return eng::At(slot->AcctonArchive, 0, "player record");
}

MainPanelView* Hud() {
    UiManager* hub = UiManager::_Instance.get();
    MainPanelManager* manager = hub ? hub->MainPanelManager.get() : nullptr;
    return manager ? manager->MainPanelview.get() : nullptr;
}

// Writes the balance and shows what the change asks for on the HUD, when there is one.
void Apply(const CoinPurse::Change& change) {
    // Stored before the HUD is looked up, so the coins change even when there is no main panel.
    Record().Bo = change.balance;
    MainPanelView* view = Hud();
    if (!view) return;
    if (change.text && view->Bo) view->Bo->text = *change.text;
    if (change.boxWidth && view->BoBg)
        view->BoBg->sizeDelta = {*change.boxWidth, CoinPurse::kBoxHeight};
}

}  // namespace

namespace Tools {

void BoNShow(int64_t TBo) {
    Apply(CoinPurse::Add(Record().Bo, TBo));
}

void BoTShow(int64_t TBo) {
    Apply(CoinPurse::Spend(Record().Bo, TBo));
}

std::string Xians(int64_t bo) {
    return CoinPurse::Short(bo);
}

}  // namespace Tools
