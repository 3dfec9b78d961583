/*
 * Loads the next unlock step into the panel and carries it out, for coins or as a video reward,
 * through static helpers that both ways share. Refreshc copies the step's table row into fields,
 * BoReb and AdReb act on those fields, and Back clears them, so a price of zero is treated as no
 * step loaded. Progress lives in the player's record, where NOpId is the next step. The repair
 * half works from reb instead: it checks and takes the price, moves the guide on, swaps the model,
 * saves and resets the form.
 */
#include "home/ReBuildPanel/ReBuildPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "home/BuildTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "home/ReBuildPanel/ReBuildPanelView.h"
#include "home/VideoTools.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

ENG_REGISTER(ReBuildPanelCtrl)

namespace {

constexpr int kRuinType = 4;  // the model swap of a ruin, with its circle

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("unlock steps: no hub in the scene");
    return *UiManager::_Instance;
}

// Steps count from 1 and table rows from 0: step 1 is row 0, step 24 is row 23. Callers settle the
// range first.
const ::Matrix& Step(int k) {
    return eng::At(DataManager::_Instance->matrix, k - 1, "Matrix");
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

PlayerMoveAi* Figure() {
    UiManager& hub = Hub();
    return hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr;
}

}  // namespace

void ReBuildPanelCtrl::Init() {
    ReBuildPanelmanager = GetComponent<ReBuildPanelManager>();
    Old = nullptr;
}

// Null until the manager has attached the view, which happens after this controller's Init, so
// users of the widgets test it.
ReBuildPanelView* ReBuildPanelCtrl::View() const {
    return ReBuildPanelmanager ? ReBuildPanelmanager->ReBuildPanelview.get() : nullptr;
}

void ReBuildPanelCtrl::Bomit() {
    if (ReBuildPanelView* view = View()) {
        SetText(view->BuildName.get(), "");
        SetText(view->Tips.get(), "");
        if (view->Icon) view->Icon->sprite.clear();
    }
    ThEp = 0, Bo = 0, ToNpc = 0, BuildID = 0, Openid = 0;
}

// Fills the widgets and the fields from one row, so the price shown is the one BoReb later
// compares with the balance. Clearing first leaves nothing of the previous step behind if the
// counter is out of range.
void ReBuildPanelCtrl::Refreshc() {
    Bomit();
    const int next = Hub().PlayerRecord().NOpId;
    // Past the last step no row is read: a counter above it (or a damaged one) closes the panel.
    if (next > kSteps || next < 1) {
        Back();
        return;
    }
    Openid = next;
    const ::Matrix& r = Step(next);
    if (ReBuildPanelView* view = View()) {
        SetText(view->BuildName.get(), Tools::StrAt(r.Name));
        if (view->Icon) view->Icon->sprite = Tools::ToIcon(r.Icon);
        SetText(view->Tips.get(), Tools::StrAt(r.Show));
        SetText(view->Bo.get(), std::to_string(r.Bo));
    }
    Bo = r.Bo;
    ThId = r.Type, ThEp = r.Ep, BuildID = r.ReBID, ToNpc = r.NpcId;
}

// Refreshc must have loaded a step. Back zeroes Bo at the end, so a second press before the next
// Refreshc stops at the first test and cannot buy again.
void ReBuildPanelCtrl::BoReb() {
    if (Bo <= 0 || Openid > kSteps) return;
    UiManager& hub = Hub();
    ::Archive& r = hub.PlayerRecord();
    if (r.Bo < Bo) {
        Tools::HinPanel(Tools::StrAt(kTooFewCoins));
        return;
    }
    Tools::BoTShow(Bo);
    // From here NOpId names the following step, so the rest goes by Openid and the copied fields.
    // BuildID is a position in completed, not a record Id to look up.
    r.NOpId += 1;
    eng::At(hub.playerdata->completed, BuildID, "completed").Npcid = ToNpc;
    TurnViewTo(Step(Openid).MapId, true);
    ApplyEffect(ThId, ThEp);
    // The save follows the changes to the record, so counter, ruin, room and effect go into it
    // together; the scene objects are swapped after it.
    Tools::SaveAccountInPlay();
    SwapRuin(BuildID, ToNpc);
    RefreshUnlockButton();
    Back();
}

void ReBuildPanelCtrl::AdReb() {
    if (Bo <= 0 || Openid > kSteps) return;
    if (Tools::IsDevEnvironment()) {
        Tools::AdReb(2, Openid);
    } else {
        Tools::ArmRewardedVideo(AdRewardKind::UnlockStep);
        MakeOdID();
        Tools::ReportChargeRequest(AdRewardKind::UnlockStep);
        Hub().keji = Openid;  // stored after the report, as the video's reward reads it
        Tools::ShowRewardedVideo();
    }
    // Back zeroes Openid, so the step has to be handed over before this call.
    Back();
}

void ReBuildPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

void ReBuildPanelCtrl::Back() {
    Bo = 0, ToNpc = 0, BuildID = 0, Openid = 0, ThId = 0, ThEp = 0;
    gameObject()->SetActive(false);
}

// Unlike Back it also empties the repair form; with reb unset, Repair and RepairTwo return at
// once.
void ReBuildPanelCtrl::BackBtn() {
    reb.reset();
    a = b = c = d = 0;
    ReBID = 0, Gold = 0, Bo = 0, ToNpc = 0, BuildID = 0, Openid = 0;
    gameObject()->SetActive(false);
}

void ReBuildPanelCtrl::ToMap() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->ToMap();
}

void ReBuildPanelCtrl::TurnViewTo(int room, bool logOld) {
    ::Archive& r = Hub().PlayerRecord();
    if (r.ShortcutAGrid == room) return;
    if (logOld)
        eng::Log::Debug("unlock step: the view was on room " + std::to_string(r.ShortcutAGrid));
    r.ShortcutAGrid = room;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->ToMap();
        hud->ShowMn();
    }
}

// Adds ep to the one value the step's type selects, except that type 2 subtracts: ep 5 turns a
// MaxLV of 60 into 55. An unknown type changes nothing, yet the step still counts as done, since
// the callers advance NOpId themselves.
void ReBuildPanelCtrl::ApplyEffect(int type, int ep) {
    ::Archive& r = Hub().PlayerRecord();
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    switch (type) {
        case 1:
            r.LV += ep;
            break;
        case 2:
            r.MaxLV -= ep;
            if (hud) hud->InitC();
            break;
        case 3:
            r.GridNumber += ep;
            break;
        case 4:
            r.MCar += ep;
            if (hud) hud->InitB();
            break;
        case 5: {
            r.MaxPlayerPower += ep;
            MainPanelView* view =
                hud && hud->MainPanelmanager ? hud->MainPanelmanager->MainPanelview.get() : nullptr;
            if (view && view->EpMax) view->EpMax->text = std::to_string(r.MaxPlayerPower);
            break;
        }
        case 6:
            r.Mw += ep;
            break;
        default:
            break;
    }
}

// The ruin is the child of Troot whose name is the slot number, so slot 7 looks for a child named
// 7. Without a match no model changes, though the record keeps its new Npcid.
void ReBuildPanelCtrl::SwapRuin(int slot, int model) {
    UiManager& hub = Hub();
    if (!hub.Troot) return;
    const std::string name = std::to_string(slot);
    for (const auto& child : hub.Troot->children()) {
        if (child->name() != name) continue;
        // The old object is an argument of RestoreToModel, so it is destroyed only afterwards.
        // Returning right after that means the child list is not walked again once the child is
        // removed.
        Tools::RestoreToModel(child.get(), model, kRuinType, 0);
        eng::Destroy(child.get());
        return;
    }
}

void ReBuildPanelCtrl::RefreshUnlockButton() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->OpBo();
        hud->ShowBtn();
    }
}

// --- the repair form: reached only by a binding in the panel template

void ReBuildPanelCtrl::RepairOK() {
    if (ReBID != 0)
        Repair();
    else
        RepairTwo();
}

// Needs reb. Only the first InNum of the four places count: with InNum 2, flags a and b must be 1
// and the pack must pass the test for InAP and InBP, while c and d are ignored. Counts outside 1
// to 4 fail, which also keeps the index inside the arrays.
bool ReBuildPanelCtrl::HoldsIngredients() const {
    const std::pair<int, int> need[] = {{reb->InAP, reb->InAPN},
                                        {reb->InBP, reb->InBPN},
                                        {reb->InCP, reb->InCPN},
                                        {reb->InDP, reb->InDPN}};
    const int flags[] = {a, b, c, d};
    if (reb->InNum < 1 || reb->InNum > 4) return false;
    for (int k = 0; k < reb->InNum; ++k)
        if (flags[k] != 1 || !Tools::PlayerPackMackNumber(need[k].first, need[k].second))
            return false;
    return true;
}

// Has no range check of its own: it relies on HoldsIngredients having accepted InNum just before.
void ReBuildPanelCtrl::TakeIngredients() {
    const std::pair<int, int> need[] = {{reb->InAP, reb->InAPN},
                                        {reb->InBP, reb->InBPN},
                                        {reb->InCP, reb->InCPN},
                                        {reb->InDP, reb->InDPN}};
    for (int k = 0; k < reb->InNum; ++k) Tools::PlayerCosProp(need[k].first, need[k].second);
}

// One balance is checked and charged: the gold the price is compared with.
bool ReBuildPanelCtrl::PayRepair() {
    ::Archive& r = Hub().PlayerRecord();
    if (r.Gold < Gold) {
        Tools::HinPanel(Tools::StrHin(kTooLittleGold));
        return false;
    }
    if (!HoldsIngredients()) {  // every ingredient is tested before any is taken
        Tools::HinPanel(Tools::StrHin(kMissingIngredient));
        return false;
    }
    TakeIngredients();
    r.Gold -= static_cast<int>(Gold);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    return true;
}

void ReBuildPanelCtrl::Repair() {
    if (!reb) return;
    UiManager& hub = Hub();
    const ::Completed* slot = Rows::FindById(hub.playerdata->completed, ReBID);
    // State 2 is tested before payment, so a slot repaired already costs nothing.
    if (slot && slot->State == 2) {
        Tools::HinPanel(Tools::StrHin(kRepairedAlready));
        BackBtn();
        return;
    }
    const int count = reb->InNum;
    if (!PayRepair()) return;
    ReGuid();
    Remake();
    PlayerMoveAi* figure = Figure();
    if (count == 4 && figure) figure->isStorageLocation = false;
    Tools::SaveAccountInPlay();
    if (figure) figure->FindEB();
    // Clears reb and ReBID, which Remake needs, so it has to come last.
    BackBtn();
}

void ReBuildPanelCtrl::RepairTwo() {
    if (!reb) return;
    const int count = reb->InNum;
    if (!PayRepair()) return;
    ReGuidTwo();
    RemakeTwo();
    PlayerMoveAi* figure = Figure();
    if (count == 4 && figure) figure->isStorageLocation = false;
    Tools::SaveAccountInPlay();
    if (figure) figure->FindEB();
    BackBtn();
}

// The Type in reb picks the owned list and its table, and Thing picks the entry. Types outside 1
// to 5 unlock nothing.
void ReBuildPanelCtrl::UnlockOwnedThing() {
    UiManager& hub = Hub();
    ::Data& slot = *hub.playerdata;
    const DataManager& t = *DataManager::_Instance;
    // Returns the table row of a newly unlocked thing, or null when the player has no such entry,
    // it is in State 2 already, or the table lacks the row. An entry already in State 2 brings no
    // message.
    auto unlock = [&](auto& owned, const auto& rows) {
        for (auto& thing : owned) {
            if (thing.Id != reb->Thing || thing.State == 2) continue;
            thing.State = 2;
            const auto* row = Rows::FindById(rows, reb->Thing);
            Tools::HinPanel(Tools::StrHin(kUnlocked) + (row ? Tools::StrHin(row->NameTX) : ""));
            return row;
        }
        return static_cast<decltype(Rows::FindById(rows, 0))>(nullptr);
    };
    switch (reb->Type) {
        case 1:
            unlock(slot.AcctonWeapon, t.weapon);
            break;
        case 2:
            unlock(slot.AcctonSuit, t.suit);
            break;
        case 3:
            unlock(slot.AcctonBack, t.back);
            break;
        case 4:
            unlock(slot.AcctonCar, t.car);
            break;
        case 5:
            if (const ::Pet* pet = unlock(slot.AcctonPet, t.pet)) {
                ::Archive& r = hub.PlayerRecord();
                // The pet grid only grows: an extent of 4 raises 2 to 4 and leaves 6 alone.
                if (r.Petgrid < pet->PetExtent) r.Petgrid = pet->PetExtent;
            }
            break;
        default:
            break;
    }
}

// The figure's current target is the object repaired: taken off it and removed.
void ReBuildPanelCtrl::ReplaceTarget(bool restoreSlot) {
    PlayerMoveAi* figure = Figure();
    Old = figure ? figure->go.get() : nullptr;
    if (figure) figure->go = nullptr;
    if (Old) {
        if (auto* box = Old->GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
        // Here the old object is an argument, so it must still exist; the slot variant below goes
        // by ReBID and runs even without a target.
        if (!restoreSlot) Tools::RestoreToModel(Old.get(), reb->NpcIdB, 0, 0);
        eng::Destroy(Old.get());
    }
    if (restoreSlot) Tools::RestoreTwoModel(ReBID, reb->NpcIdB);
}

void ReBuildPanelCtrl::Remake() {
    if (!reb || ReBID == 0) return;
    UiManager& hub = Hub();
    ::Completed* slot = nullptr;
    for (::Completed& record : hub.playerdata->completed)
        if (record.Id == ReBID) {
            slot = &record;
            break;
        }
    if (!slot) return;
    slot->Npcid = reb->NpcIdB;
    hub.PlayerRecord().Mw += reb->Mw;
    UnlockOwnedThing();
    ReplaceTarget(true);
}

void ReBuildPanelCtrl::RemakeTwo() {
    if (!reb) return;
    Hub().PlayerRecord().Mw += reb->Mw;
    UnlockOwnedThing();
    ReplaceTarget(false);
}

// Moves the guide on only if the current row matches both type and object. With GuideId 7,
// completion is reported for 7, the id becomes 8 and the start is reported for 8, so the increment
// must stay between the two reports.
void ReBuildPanelCtrl::CompleteGuide(int type, int objId) {
    UiManager& hub = Hub();
    ::Archive& r = hub.PlayerRecord();
    const ::Guide* row = Rows::FindById(DataManager::_Instance->guide, r.GuideId);
    if (!row || row->Type != type || row->ObjId != objId) return;
    Tools::HinPanel(Tools::StrHin(kGuideDone));
    r.GuidePar = 0;
    eng::Analytics::Current().MissionCompleted(std::to_string(r.GuideId));
    r.GuideId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(r.GuideId));
    // GuideR is named by a string here and in its CancelInvoke, so renaming the method means
    // changing both.
    Invoke("GuideR", 0.5f);
}

void ReBuildPanelCtrl::ReGuid() {
    const ::Guide* row =
        Rows::FindById(DataManager::_Instance->guide, Hub().PlayerRecord().GuideId);
    if (!row || !Rows::FindById(Hub().playerdata->completed, row->ObjId)) return;
    CompleteGuide(15, row->ObjId);
}

void ReBuildPanelCtrl::ReGuidTwo() {
    if (reb) CompleteGuide(16, reb->Id);
}

void ReBuildPanelCtrl::GuideR() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    CancelInvoke("GuideR");
}

void ReBuildPanelCtrl::Omit() {
    ReBuildPanelView* view = View();
    if (!view) return;
    SetText(view->Tips.get(), "");
    SetText(view->Gold.get(), "");
    if (view->Container)
        for (const auto& child : view->Container->children()) eng::Destroy(child.get());
}

// --- the video reward of an unlock step

void Tools::AdReb(int type, int k) {
    // The step is read only when it is one of the 24: a stored value outside them pays nothing.
    if (type != 2 || k < 1 || k > ReBuildPanelCtrl::kSteps) return;
    // The step comes in as k because the panel clears its own fields when it closes. The helpers
    // are those of BoReb, without a balance test.
    const ::Matrix& r = Step(k);
    ReBuildPanelCtrl::TurnViewTo(r.MapId, false);
    UiManager& hub = Hub();
    hub.PlayerRecord().NOpId += 1;
    eng::At(hub.playerdata->completed, r.ReBID, "completed").Npcid = r.NpcId;
    ReBuildPanelCtrl::ApplyEffect(r.Type, r.Ep);
    Tools::SaveAccountInPlay();
    ReBuildPanelCtrl::SwapRuin(r.ReBID, r.NpcId);
    ReBuildPanelCtrl::RefreshUnlockButton();
}
