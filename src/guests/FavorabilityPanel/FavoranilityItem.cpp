/*
 * Takes a tap on a reply row from its checks to closing the panel. OnChink() first tests that
 * energy and items suffice, then, only for a friend the slot knows, pays, moves the points and
 * advances the question. MovePoints() hands a full level on to RiseLevel(), which may in turn
 * unlock the vehicle. Close() ends each tap that passes the checks.
 */
#include "guests/FavorabilityPanel/FavoranilityItem.h"

#include <string>

#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"
#include "guests/GuestParts.h"
#include "guests/GuideStep.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(FavoranilityItem)

eng::Object* FavoranilityItem::Listener() {
    return Tools::FigureTarget();
}

void FavoranilityItem::Start() {
    OBJ = GetComponent<eng::Button>();
    if (!OBJ) return;
    eng::Ref<FavoranilityItem> self = this;
    // The handle is tested at each tap, so nothing is called once it reads empty.
    OBJ->AddListener([self] {
        if (self) self->OnChink();
    });
}

void FavoranilityItem::OnChink() {
    ::Data* slot = GuestParts::Slot();
    ::Archive* record = GuestParts::Record();
    if (!slot || !record) return;
    // Both costs are tested before anything is paid, so a refused reply takes neither energy nor
    // items.
    if (record->PlayerPower < Ep) {
        Tools::HinPanel(Tools::StrHin(kNoEnergy));
        return;
    }
    if (Prop > 0 && !Tools::PlayerPackMackNumber(Prop, Num)) {
        Tools::HinPanel(Tools::StrHin(kNoItems));
        return;
    }
    // The friend's record first: a reply to a friend the slot does not know costs nothing.
    if (::FriendData* friendship = Rows::FindById(slot->Frienddata, Id)) {
        Pay();
        MovePoints(*friendship);
        friendship->AskId += 1;
    }
    Close();
}

void FavoranilityItem::Pay() {
    if (Prop > 0) Tools::PlayerCosProp(Prop, Num);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub())
        hud->AbbEpN(Ep);  // the energy bar follows
    else if (::Archive* record = GuestParts::Record())
        record->PlayerPower -= Ep;
}

// Example with MaxExp 100: 90 + 5 stores 95, 10 - 25 stores 0, and 90 + 25 raises the level with
// Exp back at 0, the surplus 15 not carried over.
void FavoranilityItem::MovePoints(::FriendData& record) {
    const int sum = record.Exp + Exp;
    if (sum < MaxExp) {
        record.Exp = sum < 0 ? 0 : sum;
        return;
    }
    RiseLevel(record);
}

void FavoranilityItem::RiseLevel(::FriendData& record) {
    record.Exp = 0;
    record.Lv = Lv + 1;
    // The row is looked up by the level just completed, so Lv must keep its old value until after
    // this call.
    if (const ::FriendShip* old = FavorabilityPanelCtrl::LevelRow(Id, Lv)) {
        if (::Archive* archive = GuestParts::Record()) archive->Mw += old->Mv;
        if (record.Lv == MaxLv && old->Thing == 1) UnlockVehicle();
    }
    Lv = record.Lv;
    Tools::SaveAccountInPlay();
}

void FavoranilityItem::UnlockVehicle() {
    ::Data* slot = GuestParts::Slot();
    ::AcctonCar* car = slot ? Rows::FindById(slot->AcctonCar, kVehicle) : nullptr;
    // State 2 counts as unlocked, so a repeat neither shows the hint nor completes a guide step.
    if (!car || car->State == 2) return;
    car->State = 2;
    Tools::HinPanel(Tools::StrHin(kVehicleUnlocked));
    const ::Guide* step = GuideStep::Current(kVehicleGuide);
    if (!step || step->ObjId != kVehicleGuideObj || step->PropID != kVehicle) return;
    eng::Log::Debug("guide step " + std::to_string(step->Id) +
                    ": the friend's vehicle is unlocked");
    GuideStep::Complete(*this);
}

void FavoranilityItem::Close() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    Tools::HinSpeakPanel(Listener(), Text);
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->FavorabilityPanelManager &&
        hub->FavorabilityPanelManager->FavorabilityPanelctrl)
        hub->FavorabilityPanelManager->FavorabilityPanelctrl->Back();
}

void FavoranilityItem::GuideR() {
    GuideStep::Refresh(*this);
}
