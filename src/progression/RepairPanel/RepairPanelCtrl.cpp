/*
 * Keeps the chosen piece in its own fields and draws it through the view, which it looks up
 * through the manager on each call, so drawing without a manager or view does nothing. A tapped
 * row fills the fields, sets te and calls BackTwo and RefreshTwo. Repair tests the player's record
 * and ends in a redraw or a tip.
 */
#include "progression/RepairPanel/RepairPanelCtrl.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RepairPanel/RepairPanelManager.h"
#include "progression/RepairPanel/RepairPanelView.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(RepairPanelCtrl)

namespace {

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A hidden icon becomes transparent but its object stays active, so showing the next piece only
// has to restore the alpha.
void SetIcon(eng::Image* image, const std::string& sprite, bool shown) {
    if (!image) return;
    image->sprite = sprite;
    image->color = shown ? glm::vec4(1, 1, 1, 1) : glm::vec4(1, 1, 1, 0);
}

}  // namespace

void RepairPanelCtrl::Init() {
    RepairPanelmanager = GetComponent<RepairPanelManager>();
}

RepairPanelView* RepairPanelCtrl::View() const {
    return RepairPanelmanager ? RepairPanelmanager->RepairPanelview.get() : nullptr;
}

void RepairPanelCtrl::SetTip(const std::string& tip) {
    if (RepairPanelView* view = View()) SetText(view->Tips.get(), tip);
}

void RepairPanelCtrl::Refresh() {
    RepairPanelView* view = View();
    if (view && view->DesObj) view->DesObj->SetActive(true);
    Expurgate();
}

void RepairPanelCtrl::Expurgate() {
    RepairPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& row : view->Content->children()) eng::Destroy(row.get());
}

void RepairPanelCtrl::BackTwo() {
    RepairPanelView* view = View();
    if (view && view->DesObj) view->DesObj->SetActive(false);
}

void RepairPanelCtrl::Replacement() {
    RepairPanelView* view = View();
    if (!view) return;
    SetText(view->NameText.get(), "");
    SetText(view->NowDp.get(), "");
    SetText(view->Tips.get(), "");
    if (view->Artifact) view->Artifact->sprite.clear();
}

void RepairPanelCtrl::ShowIcon(RepairPanelView& view) {
    const std::string sprite = Tools::PlayerAccoutIcon(IconId);
    SetIcon(view.SelectIcon(), sprite, IconId != 0);
    SetIcon(view.Artifact.get(), sprite, IconId != 0);
}

void RepairPanelCtrl::RefreshTwo() {
    Replacement();
    RepairPanelView* view = View();
    if (!view) return;
    SetText(view->NowDp.get(), std::to_string(Dp) + "/" + std::to_string(MaxDp));
    ShowIcon(*view);
    // The first tip that fits wins: a piece at 5/5 reads as whole even when the player has no
    // gold, and one at 3/5 clears the tip when gold and energy are both above 0.
    if (te == 0) return SetTip(kChooseFirst);
    if (Dp == MaxDp) return SetTip(kWhole);
    const ::Archive& record = UiManager::_Instance->PlayerRecord();
    SetTip(record.Gold <= 0 || record.PlayerPower <= 0 ? kShort : "");
}

void RepairPanelCtrl::Repair() {
    if (te == 0) return SetTip(kChooseFirst);
    const ::Archive& record = UiManager::_Instance->PlayerRecord();
    // Both bounds are inclusive: 1 energy with 11 gold passes, 10 gold gives the shortage tip.
    if (record.PlayerPower >= 1 && record.Gold >= kRepairGold) return RefreshTwo();
    SetTip(kShort);
}

void RepairPanelCtrl::Back() {
    IconId = te = Id = Type = Dp = 0;
    // 1 and not 0, so that the emptied bench, shown as 0/1, does not count as whole.
    MaxDp = 1;
    gameObject()->SetActive(false);
}
