/*
 * Shows a guest's order, lets the player suggest another dish, and exchanges the items for gold
 * and experience. A suggestion passes through two stages: ConProp stores the pick in the T fields,
 * and SugMenu charges energy and copies it to the M fields. Serving then takes the suggestion or
 * the original order depending on MProp, and the guest is sent on through Refuse. The guest is
 * looked up from the player's current target each time, while Back clears the picks and hides the
 * panel.
 */
#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/NpcRequirePanel/InnMeItem.h"
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "guests/NpcRequirePanel/NpcRequirePanelView.h"
#include "guests/ShopNpcMove.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "progression/ProgressionTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(NpcRequirePanelCtrl)

namespace {

::Archive& Record() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("guest order: no hub");
    return hub->PlayerRecord();
}

std::string ItemName(int prop) {
    return Tools::StrHin(Tools::PropName(prop));
}

std::string ItemIcon(int prop) {
    return Tools::PlayerAccoutIcon(Tools::PropIcon(prop));
}

}  // namespace

void NpcRequirePanelCtrl::Init() {
    NpcRequirePanelmanager = GetComponent<NpcRequirePanelManager>();
}

// May be null, and the callers then skip the display while the order logic still runs.
NpcRequirePanelView* NpcRequirePanelCtrl::View() const {
    return NpcRequirePanelmanager ? NpcRequirePanelmanager->NpcRequirePanelview.get() : nullptr;
}

// Follows hub, player and the figure's target in turn; a gap at any link gives nullptr, which
// callers treat as "no guest".
ShopNpcMove* NpcRequirePanelCtrl::TargetGuest() {
    const UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->player) return nullptr;
    const PlayerMoveAi* figure = hub->player->GetComponent<PlayerMoveAi>();
    if (!figure || !figure->go) return nullptr;
    return figure->go->GetComponent<ShopNpcMove>();
}

void NpcRequirePanelCtrl::Eliminate() {
    // Drops picks left from an earlier order, so an adopted suggestion cannot be served to the
    // next guest.
    TProp = TPropN = TGold = MProp = MPropN = MGold = 0;
    NpcRequirePanelView* view = View();
    if (!view) return;
    if (view->Number) view->Number->text.clear();
    if (view->PriceText) view->PriceText->text.clear();
    if (view->Menu)
        for (const auto& row : view->Menu->children()) eng::Destroy(row.get());
}

void NpcRequirePanelCtrl::ShowDish(int prop, int count, int gold) {
    NpcRequirePanelView* view = View();
    if (!view) return;
    if (view->Number) view->Number->text = ItemName(prop) + " × " + std::to_string(count);
    if (view->PriceText)
        view->PriceText->text = std::to_string(gold) + " " + Tools::StrHin(kGoldEnd);
    if (view->Icon) view->Icon->sprite = ItemIcon(prop);
}

void NpcRequirePanelCtrl::Refresh(int id) {
    // Kept for ServeOrder, which looks the dish up again by this id.
    index = id;
    Eliminate();
    const DataManager& tables = *DataManager::_Instance;
    const ::InnMenu* dish = Rows::FindById(tables.innmenu, id);
    // An unknown id leaves the panel cleared, with no dish and no suggestions.
    if (!dish) return;
    ShowDish(dish->PropId, dish->PropNum, dish->Gold);
    NpcRequirePanelView* view = View();
    if (!view || !view->MItem || !view->Menu) return;
    eng::Engine& engine = eng::Engine::Current();
    for (const ::InnSug& suggestion : tables.innsug) {
        // Several suggestion rows can share one Id; the dish's Menu names the group to list.
        if (suggestion.Id != dish->Menu) continue;
        eng::Object* row =
            view->MItem->Instantiate(engine.scene(), engine.resources(), view->Menu.get());
        if (!row) return;
        if (auto* icon = row->FindComponent<eng::Image>("icon"))
            icon->sprite = ItemIcon(suggestion.PropId);
        if (auto* text = row->FindComponent<eng::Text>("Text"))
            text->text = ItemName(suggestion.PropId);
        // Rows start unmarked; ConProp shows the mark of the picked one.
        if (eng::Object* mark = row->Find("mc")) mark->SetActive(false);
        InnMeItem* item = row->AddComponent<InnMeItem>();
        item->Prop = suggestion.PropId;
        item->PropN = suggestion.PropNum;
        item->Gold = suggestion.Gold;
    }
}

// Only remembers and marks the pick. Nothing is charged and the order shown does not change until
// SugMenu.
void NpcRequirePanelCtrl::ConProp(int prop, int count, int gold) {
    TProp = prop;
    TPropN = count;
    TGold = gold;
    NpcRequirePanelView* view = View();
    if (!view || !view->Menu) return;
    for (const auto& row : view->Menu->children()) {
        const InnMeItem* item = row->GetComponent<InnMeItem>();
        // Matched by item, not by row, so two rows offering the same item would both be marked.
        if (eng::Object* mark = row->Find("mc")) mark->SetActive(item && item->Prop == TProp);
    }
}

void NpcRequirePanelCtrl::SugMenu() {
    // Items count from 1 here; 0 means that nothing has been picked.
    if (TProp < 1) {
        Tools::HinPanel(Tools::StrHin(kNothingPicked));
        return;
    }
    ::Archive& record = Record();
    if (record.PlayerPower <= 1) {
        Tools::HinPanel(Tools::StrHin(kNoEnergy));
        return;
    }
    // The energy for a suggestion is taken when it is adopted, which is why ServeSuggestion takes
    // none.
    record.PlayerPower -= kAdoptEnergy;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    ShowDish(TProp, TPropN, TGold);
    // A non-zero MProp is what makes Serving choose the suggestion. Copying the pick means that a
    // later ConProp changes only the T fields, not the adopted dish.
    MProp = TProp;
    MPropN = TPropN;
    MGold = TGold;
}

void NpcRequirePanelCtrl::Serving() {
    ShopNpcMove* guest = TargetGuest();
    if (!guest) {
        Back();
        return;
    }
    // A failed attempt returns with the panel still open, so the player can try again or refuse.
    if (!(MProp != 0 ? ServeSuggestion(*guest) : ServeOrder(*guest))) return;
    if (auto* animator = guest->gameObject()->GetComponentInChildren<eng::Animator>())
        animator->SetBool("Repast", true);
    // Despite its name this also ends a successful serving: it passes on the DineTime that was
    // just set.
    Refuse();
}

// The items are taken and the pay given before the experience step, whose save then holds the
// whole exchange.
bool NpcRequirePanelCtrl::ServeSuggestion(ShopNpcMove& guest) {
    // Checked before anything changes, so a shortage leaves the pack, the gold and the guest as
    // they were.
    if (!Tools::PlayerPackMackNumber(MProp, MPropN)) {
        Tools::HinPanel(Tools::StrHin(kTooFewItems));
        return false;
    }
    guest.isGoods = false;
    Tools::PlayerCosProp(MProp, MPropN);
    Record().Gold += MGold;
    CountGuideStep();
    GainExp();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    // Must be set before Serving calls Refuse, which hands it to the guest.
    DineTime = kSuggestedDineTime;
    return true;
}

bool NpcRequirePanelCtrl::ServeOrder(ShopNpcMove& guest) {
    const ::InnMenu* dish = Rows::FindById(DataManager::_Instance->innmenu, index);
    if (!dish) return false;
    // The checks for items and energy both come before the first change, so a refusal costs
    // nothing.
    if (!Tools::PlayerPackMackNumber(dish->PropId, dish->PropNum)) {
        Tools::HinPanel(Tools::StrHin(kTooFewItems));
        return false;
    }
    ::Archive& record = Record();
    // One point is enough here, while SugMenu asks for at least 2. With PlayerPower at 1 the
    // original order can still be served, leaving 0.
    if (record.PlayerPower <= 0) {
        Tools::HinPanel(Tools::StrHin(kNoEnergy));
        return false;
    }
    record.PlayerPower -= 1;
    guest.isGoods = false;
    Tools::PlayerCosProp(dish->PropId, dish->PropNum);
    record.Gold += dish->Gold;
    GainExp();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    // An original order uses the dish's own time instead of the fixed kSuggestedDineTime.
    DineTime = dish->Time;
    return true;
}

void NpcRequirePanelCtrl::GainExp() {
    ::Archive& record = Record();
    // At the level cap no experience is added and no experience toast appears.
    if (record.LV >= record.MaxLV) return;
    // Added before PlayerIncreaseExp, so that call finds the new total in the record.
    record.Exp += kServeExp;
    Tools::HinExpPanel(Tools::StrHin(kExpText) + "+" + std::to_string(kServeExp));
    Tools::PlayerIncreaseExp();
}

// Called from ServeSuggestion alone, so serving the original order does not advance the guide.
void NpcRequirePanelCtrl::CountGuideStep() {
    ::Archive& record = Record();
    const ::Guide* step = Rows::FindById(DataManager::_Instance->guide, record.GuideId);
    // Counts only for a serving step that names no particular object, that is, one with ObjId 0.
    if (!step || step->Type != kServeGuide || step->ObjId != 0) return;
    record.GuidePar += 1;
    // With Par at 3, the first two servings stop here with GuidePar at 1 and 2; the third goes on
    // and completes the step.
    if (record.GuidePar < step->Par) return;
    Tools::HinPanel(Tools::StrHin(kGuideDone));
    record.GuidePar = 0;
    // Reported before GuideId goes up, so the completed mission carries the old id and the begun
    // one the new id.
    eng::Analytics::Current().MissionCompleted(std::to_string(record.GuideId));
    record.GuideId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(record.GuideId));
    Invoke("GuideR", 0.5f);
}

void NpcRequirePanelCtrl::Refuse() {
    // The guest must be told before Back, which resets DineTime to 0.
    if (ShopNpcMove* guest = TargetGuest()) guest->DoThing(DineTime, 0);
    Back();
}

void NpcRequirePanelCtrl::GoRefuse() {
    ShopNpcMove* guest = TargetGuest();
    if (guest) {
        ::Archive& record = Record();
        // Turning a guest away costs one Mw but never takes it below zero. Without a guest nothing
        // is charged and the panel just closes.
        if (record.Mw > 0) record.Mw -= 1;
        guest->DoThing(0, 0);
    }
    Back();
}

void NpcRequirePanelCtrl::Back() {
    // Clears the picks as Eliminate does but leaves index and the list rows, which the next
    // Refresh replaces.
    TProp = TPropN = TGold = MProp = MPropN = MGold = 0;
    DineTime = 0;
    gameObject()->SetActive(false);
}

// The timed end of CountGuideStep: the new GuideId is already in the record, so the HUD shows the
// next step and the save includes it.
void NpcRequirePanelCtrl::GuideR() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    CancelInvoke("GuideR");
}
