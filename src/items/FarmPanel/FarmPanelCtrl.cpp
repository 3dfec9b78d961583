/*
 * Shows one recipe and carries out a make against the player's save. OpenOn sets the recipe
 * position and ingredient count, and Refresh draws from them. Make tests everything before it
 * takes anything, subtracts the ingredients and leaves the energy, the product and the redraw to
 * AddProp. The held amounts are read from the save record on each use; the flags AT to DT only
 * cache the last comparison made by PropNum.
 */
#include "items/FarmPanel/FarmPanelCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/FarmPanel/FarmPanelManager.h"
#include "items/FarmPanel/FarmPanelView.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/core/Checked.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TalentTools.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(FarmPanelCtrl)

namespace {

constexpr glm::vec4 kShort{1, 0, 0, 1};
constexpr glm::vec4 kEnough{1, 1, 1, 1};

// The x of each shown slot by ingredient count (1 to 4).
constexpr float kSlotX[4][4] = {
    {0, 0, 0, 0}, {-80, 80, 0, 0}, {-150, 0, 150, 0}, {-210, -70, 70, 210}};

// Throws when there is no hub or no player data, so the code below can use the save without
// testing for it.
UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) throw std::logic_error("FarmPanel: no save slot in play");
    return *hub;
}

const ::Prop& PropRow(int id) {
    return eng::At(DataManager::_Instance->prop, id, "Prop");
}

// Returns a reference into the save, so subtracting from it changes the player's stock directly.
// The item id is the list position in AcctonProp.
int& Held(int id) {
    return eng::At(Hub().playerdata->AcctonProp, id, "AcctonProp").Quantity;
}

}  // namespace

void FarmPanelCtrl::Init() {
    FarmPanelmanager = GetComponent<FarmPanelManager>();
}

FarmPanelView& FarmPanelCtrl::View() const {
    if (!FarmPanelmanager || !FarmPanelmanager->FarmPanelview)
        throw std::logic_error("FarmPanel: no view");
    return *FarmPanelmanager->FarmPanelview;
}

const ::MakeGroup& FarmPanelCtrl::Recipe() const {
    return eng::At(DataManager::_Instance->makegroup, str, "MakeGroup");
}

// Turns the recipe's separate ingredient fields into an indexed pair of item id and amount, so
// that callers can loop. Any k other than 0 to 2 yields the fourth ingredient, so callers keep k
// within range.
std::array<int, 2> FarmPanelCtrl::Ingredient(const ::MakeGroup& r, int k) {
    switch (k) {
        case 0:
            return {r.InAP, r.InAPN};
        case 1:
            return {r.InBP, r.InBPN};
        case 2:
            return {r.InCP, r.InCPN};
        default:
            return {r.InDP, r.InDPN};
    }
}

// k must be 0 to 3; it indexes the array unchecked.
bool& FarmPanelCtrl::Flag(int k) {
    bool* flags[] = {&AT, &BT, &CT, &DT};
    return *flags[k];
}

// The position and the count are set together before Refresh, which needs both; Num always has to
// match the recipe at str.
void FarmPanelCtrl::OpenOn(int position) {
    UiManager& hub = Hub();
    hub.InitFarmPanel();
    if (!hub.FarmPanelManager || !hub.FarmPanelManager->FarmPanelctrl) return;
    FarmPanelCtrl& ctrl = *hub.FarmPanelManager->FarmPanelctrl;
    ctrl.str = position;
    ctrl.Num = eng::At(DataManager::_Instance->makegroup, position, "MakeGroup").InNum;
    ctrl.Refresh();
}

void FarmPanelCtrl::Refresh() {
    const ::MakeGroup& recipe = Recipe();
    DrawSlots(recipe);
    PropNum();
    DrawEnergy(recipe);
    FarmPanelView& view = View();
    const ::Prop& product = PropRow(recipe.OutP);
    if (view.Artifact) view.Artifact->sprite = Tools::ToIcon(product.IconId);
    if (view.Title) view.Title->text = Tools::StrAt(product.NameTX);
    DrawProductCount(recipe);
}

void FarmPanelCtrl::DrawSlots(const ::MakeGroup& recipe) {
    // Num - 1 picks the row of kSlotX, so a count outside 1 to 4 must not get further.
    if (Num < 1 || Num > kMostIngredients) return;
    FarmPanelView& view = View();
    for (int k = 0; k < kMostIngredients; ++k) {
        const FarmPanelView::Slot slot = view.SlotAt(k);
        if (!slot.cai) continue;
        slot.cai->SetActive(k < Num);
        if (k >= Num) continue;
        // The row follows the count and the column the slot: with three ingredients the slots
        // stand at -150, 0 and 150, and the fourth has been hidden above.
        slot.cai->SetLocalPosition({kSlotX[Num - 1][k], kSlotY, 0});
        const auto [id, amount] = Ingredient(recipe, k);
        const ::Prop& item = PropRow(id);
        if (slot.icon) slot.icon->sprite = Tools::ToIcon(item.IconId);
        if (slot.name) slot.name->text = Tools::StrAt(item.NameTX);
        if (slot.num) slot.num->text = std::to_string(amount);
    }
}

void FarmPanelCtrl::DrawEnergy(const ::MakeGroup& recipe) {
    eng::Text* ep = View().Ep.get();
    if (!ep) return;
    ep->text = std::to_string(recipe.CostEp);
    // Having exactly the cost is enough; the text turns red only below it.
    ep->color = Hub().PlayerRecord().PlayerPower < recipe.CostEp ? kShort : kEnough;
}

void FarmPanelCtrl::DrawProductCount(const ::MakeGroup& recipe) {
    if (eng::Text* num = View().Num.get()) num->text = std::to_string(Held(recipe.OutP));
}

void FarmPanelCtrl::PropNum() {
    const ::MakeGroup& recipe = Recipe();
    FarmPanelView& view = View();
    for (int k = 0; k < kMostIngredients; ++k) {
        const auto [id, amount] = Ingredient(recipe, k);
        // An unused ingredient has no amount, so its item is not looked up and its flag stays as
        // it was.
        if (amount <= 0) continue;
        Flag(k) = Held(id) >= amount;
        if (eng::Text* num = view.SlotAt(k).num) num->color = Flag(k) ? kEnough : kShort;
    }
}

bool FarmPanelCtrl::HasIngredients() {
    const ::MakeGroup& recipe = Recipe();
    for (int k = 0; k < Num; ++k) {
        if (!Flag(k)) return false;
        // An item named by two ingredients must be held for both together.
        const auto [id, amount] = Ingredient(recipe, k);
        // Each flag looks at one ingredient alone. If A needs 2 and B needs 3 of the same item and
        // 4 are held, both flags are true, but the sum here is 5 and the make is refused.
        int needed = 0;
        for (int j = 0; j < Num; ++j)
            if (Ingredient(recipe, j)[0] == id) needed += std::max(0, Ingredient(recipe, j)[1]);
        if (Held(id) < needed) return false;
    }
    return true;
}

// Refuses in a fixed order: energy, then room for the product, then ingredients, so the player
// sees only the first reason that applies. Nothing has been taken at any of these returns.
void FarmPanelCtrl::Make() {
    const ::MakeGroup& recipe = Recipe();
    const ::Archive& record = Hub().PlayerRecord();
    if (record.PlayerPower < recipe.CostEp)
        return Tools::HinPanel(Tools::StrAt(kTooLittleEnergyText));
    // The product is refused once the amount held reaches GridNumber: with a limit of 50, holding
    // 49 still allows a make and holding 50 does not.
    if (Held(recipe.OutP) >= record.GridNumber)
        return Tools::HinPanel(Tools::StrAt(kProductFullText));
    if (Num < 1 || Num > kMostIngredients) return;
    // The flags drawn with the recipe may be stale (a gain or a use since): test what is held now.
    PropNum();
    if (!HasIngredients()) return Tools::HinPanel(Tools::StrAt(kIngredientShortText));
    // Runs only after the summed test, so an item named twice does not go below zero: 5 held, less
    // 2 and then 3, leaves 0.
    for (int k = 0; k < Num; ++k) {
        const auto [id, amount] = Ingredient(recipe, k);
        Held(id) -= amount;
    }
    AddProp();
}

void FarmPanelCtrl::AddProp() {
    const ::MakeGroup& recipe = Recipe();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->AbbEpN(recipe.CostEp);
    Tools::GainWithTalentYield(recipe.OutP);
    // The ingredients and the energy have changed, so the colours and the product count are drawn
    // again; the icons and names stay as they are.
    PropNum();
    DrawEnergy(recipe);
    DrawProductCount(recipe);
}

// Clears the recipe state so that no flag carries over to the next recipe, and has the recipe list
// refresh itself before this panel is hidden.
void FarmPanelCtrl::Back() {
    AT = BT = CT = DT = false;
    str = 0;
    Num = 0;
    UiManager& hub = Hub();
    if (hub.MakePanelManager && hub.MakePanelManager->MakePanelctrl)
        hub.MakePanelManager->MakePanelctrl->RefreshB();
    gameObject()->SetActive(false);
}
