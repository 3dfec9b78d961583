/*
 * Draws one tab of the production list at a time. Refresh clears the rows, stores the tab and adds
 * a row for each unlocked recipe in the tab's block of positions. A row's id is its recipe
 * position, which MakeItem passes on when tapped. Unlock records and counts come from the slot in
 * play, names and icons from the data tables. Init must run before any draw, as View throws
 * without the manager and its view.
 */
#include "items/MakePanel/MakePanelCtrl.h"

#include <stdexcept>
#include <string>

#include "items/MakePanel/MakeItem.h"
#include "items/MakePanel/MakePanelManager.h"
#include "items/MakePanel/MakePanelView.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MakePanelCtrl)

namespace {

UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) throw std::logic_error("MakePanel: no save slot in play");
    return *hub;
}

}  // namespace

void MakePanelCtrl::Init() {
    MakePanelmanager = GetComponent<MakePanelManager>();
}

MakePanelView& MakePanelCtrl::View() const {
    if (!MakePanelmanager || !MakePanelmanager->MakePanelview)
        throw std::logic_error("MakePanel: no view");
    return *MakePanelmanager->MakePanelview;
}

void MakePanelCtrl::ShowRr() {
    Refresh(1);
}
void MakePanelCtrl::ShowJg() {
    Refresh(2);
}
void MakePanelCtrl::ShowSc() {
    Refresh(3);
}
void MakePanelCtrl::ShowDz() {
    Refresh(4);
}

int MakePanelCtrl::TabOf(int id) {
    // Item 65 gives 1 + 25 / 20 = 2. Ids below 40 fall to tab 1, and item 130 would give 5, which
    // is held to 4.
    return std::min(kTabs, 1 + std::max(0, id - kFirstMadeItem) / kRecipesPerTab);
}

void MakePanelCtrl::Refresh(int t) {
    // The rows go before the range check, so a tab outside 1 to 4 leaves an empty list. Type is
    // stored even then, and RefreshB repeats it.
    Expurgate();
    Type = t;
    if (t < 1 || t > kTabs) return;
    // A position the slot has no record for (a save older than its recipe) counts as locked.
    const std::vector<::TrackP>& unlocked = Hub().playerdata->mytrack;
    for (int p = kRecipesPerTab * (t - 1); p < kRecipesPerTab * t; ++p)
        if (eng::InRange(unlocked, p) && unlocked[size_t(p)].Num == 1) AddRow(p);
}

void MakePanelCtrl::AddRow(int position) {
    const DataManager& tables = *DataManager::_Instance;
    const ::MakeGroup& recipe = eng::At(tables.makegroup, position, "MakeGroup");
    const ::Prop& product = eng::At(tables.prop, recipe.OutP, "Prop");
    eng::Object* row = eng::Instantiate(View().MakeItem, View().Content.get());
    if (!row) return;
    row->SetName(std::to_string(position));  // the recipe's position names its row
    if (auto* name = row->FindComponent<eng::Text>("Name"))
        name->text = Tools::StrAt(product.NameTX);
    if (auto* icon = row->FindComponent<eng::Image>("Icon"))
        icon->sprite = Tools::ToIcon(product.IconId);
    if (auto* num = row->FindComponent<eng::Text>("Num"))
        num->text = std::to_string(
            eng::At(Hub().playerdata->AcctonProp, recipe.OutP, "AcctonProp").Quantity);
    auto* item = row->GetComponent<MakeItem>();
    // Start binds the button to this script, so a template that comes without one is given it
    // here.
    if (!item) item = row->AddComponent<MakeItem>();
    item->id = position;
}

void MakePanelCtrl::RefreshB() {
    Refresh(Type);
}

void MakePanelCtrl::Back() {
    // The panel is hidden, not destroyed, and Type keeps the last tab for RefreshB.
    Hub().OptForObject = nullptr;
    Expurgate();
    gameObject()->SetActive(false);
}

void MakePanelCtrl::Expurgate() {
    eng::Object* content = View().Content.get();
    if (!content) return;
    for (const auto& row : content->children()) eng::Destroy(row.get());
}
