/*
 * Carries out a strip button's action on the building selected in the hub. Onclick finds that
 * building's ObjectControlManager and picks the action by Type; Confirm, Remove and Turn keep the
 * scene and the saved Architecture records in step. BuilInt decides their path: 1 is a pending
 * building, not yet paid for or recorded, and 0 a placed one, whose record is found by Id and
 * BuilPos. The slide runs apart from this in FixedUpdate, driven by BodyStr.
 */
#include "home/BuildPanel/BodyBtnItem.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildTools.h"
#include "home/BuildingSize.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/ObjectControlManager.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"

ENG_REGISTER(BodyBtnItem)

namespace {

::Data& Slot() {
    return *UiManager::_Instance->playerdata;
}

// An id without a counter starts at 1, which matches the menu's CountOf, where a missing counter
// reads as 0.
template <class Record>
void CountUp(std::vector<Record>& list, int id) {
    for (Record& r : list)
        if (r.Id == id) {
            ++r.Number;
            return;
        }
    Record made;
    made.Id = id;
    made.Number = 1;
    list.push_back(made);
}

// Stops at zero and ignores an id without a counter, so a removal cannot make a count negative and
// raise the remaining quota above its limit.
template <class Record>
void CountDown(std::vector<Record>& list, int id) {
    for (Record& r : list)
        if (r.Id == id) {
            if (r.Number >= 1) --r.Number;
            return;
        }
}

eng::Object* RootOf(ObjectControlManager& c) {
    eng::Object* model = c.gameObject();
    return model->parent() ? model->parent() : model;
}

// A building without a footprint, or whose footprint has no BuildingSize script, counts as free.
bool FootprintFree(const ObjectControlManager& c) {
    const auto* size = c.BuildingSize ? c.BuildingSize->GetComponent<::BuildingSize>() : nullptr;
    return !size || size->isOK;
}

}  // namespace

void BodyBtnItem::Init() {
    Btn = BindOwnButton(*this, &BodyBtnItem::Onclick);
    CountDownBtn = gameObject()->FindComponent<eng::Button>("CountDownBtn");
}

void BodyBtnItem::FixedUpdate() {
    const float step = eng::Time::fixedDeltaTime();
    if (BodyStr == kSlidingIn) {
        Slide(kInY, step);
    } else if (BodyStr == kSlidingOut) {
        Slide(kOutY, step);
    }
}

// Moves at most kSlideSpeed times the step, and the last move is cut to the rest so that it cannot
// overshoot. With steps of 0.02 seconds that is 20 units: from -300, 21 steps reach 120 and the
// 22nd lands on 132.
void BodyBtnItem::Slide(float toY, float seconds) {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    float& y = rect->anchoredPosition.y;
    const float rest = toY - y;
    const float most = kSlideSpeed * seconds;
    y += std::abs(rest) <= most ? rest : std::copysign(most, rest);
    if (std::abs(toY - y) >= kArrived) return;
    if (BodyStr == kSlidingOut) SlidOut();
    BodyStr = kAtRest;
}

// A strip can have several buttons and each one comes here when its slide ends, so the selection
// may already be cleared.
void BodyBtnItem::SlidOut() {
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnTrue();
    UiManager& hub = *UiManager::_Instance;
    if (hub.OptForObject) {
        Tools::MaterColorEntity(hub.OptForObject.get());
        hub.OptForObject = nullptr;
    }
}

void BodyBtnItem::Onclick() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* selected = hub ? hub->OptForObject.get() : nullptr;
    auto* c = selected ? selected->GetComponent<ObjectControlManager>() : nullptr;
    if (!c) return;
    switch (Type) {
        case kConfirm:
            return Confirm(*c);
        case kRemove:
            return Remove(*c);
        case kTurn:
            return Turn(*c);
        case kCountdown:
            return Countdown(*c);
        default:
            return;
    }
}

// Settles the selected building where it stands. A blocked footprint or a failed payment returns
// early and leaves strip and selection open, so the player can try again; otherwise the method
// saves, closes the strip and releases the selection without moving the building back.
void BodyBtnItem::Confirm(ObjectControlManager& c) {
    UiManager& hub = *UiManager::_Instance;
    eng::Object* root = RootOf(c);
    if (!FootprintFree(c)) {
        Tools::HinPanel(Tools::StrHin(kBlockedText));
        // A placed building that was moved returns to its saved place; one without a record at
        // BuilPos stays where it is.
        if (Tools::FindArchitecture(c.Id, c.BuilPos)) root->SetLocalPosition(c.BuilPos);
        return;
    }
    if (c.BuilInt == 1) {
        // A failed payment ends the purchase before anything is counted or recorded.
        if (!Tools::PlayerDeduct(c.Id)) {
            Tools::HinPanel(Tools::StrHin(kShortText));
            return;
        }
        // Reads the building from the hub's selection, so it has to run before ReleaseSelection
        // below.
        IsBuyOK();
        ::Architecture record;
        record.ID = c.Id;
        const glm::vec3 at = root->position(), angles = root->eulerAngles();
        record.x = at.x, record.y = at.y, record.z = at.z;
        record.Rotx = angles.x, record.Roty = angles.y, record.Rotz = angles.z;
        record.Grid = c.Grid;
        // The record and BuilPos take the same value because FindArchitecture later matches them
        // exactly.
        c.BuilPos = at;
        Slot().PlayerArchitecture.push_back(record);
        c.BuilInt = 0;
    } else if (::Architecture* record = Tools::FindArchitecture(c.Id, c.BuilPos)) {
        // The record was found under the old BuilPos, so BuilPos may change only after the lookup.
        // A building saved at x 2 and moved to x 5 is found under 2, then both become 5. The
        // angles are left out because Turn has already stored them.
        const glm::vec3 at = root->position();
        record->x = at.x, record->y = at.y, record->z = at.z;
        c.BuilPos = at;
        Tools::SaveAccountInPlay();
    }
    Tools::SaveAccountInPlay();
    hub.AtPresentObj = nullptr;
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnFalse();
    Tools::ScriptedCamera(false);
    Tools::ReleaseSelection(false);
}

// A pending building was never counted or recorded, so it is simply cancelled. A placed one lowers
// its quota counters, loses its record and then its objects; without a record the method stops and
// the building stays.
void BodyBtnItem::Remove(ObjectControlManager& c) {
    c.Response = false;
    if (c.BuilInt == 1) return Tools::BuilBtnBack();
    std::vector<::Architecture>& placed = Slot().PlayerArchitecture;
    ::Architecture* record = Tools::FindArchitecture(c.Id, c.BuilPos);
    if (!record) return;
    // The record holds an object id while quotas are counted by item id, so the item is looked up
    // by the object it places.
    if (const ::Item* item =
            Rows::FindBy(DataManager::_Instance->item, &::Item::ObjectId, record->ID)) {
        if (item->Type > 0) CountDown(Slot().PlayerTypeStorageNumber, item->Type);
        CountDown(Slot().PlayerStorageNumber, item->Id);
    }
    // The pointer's distance from the start of the vector gives the index to erase; record must
    // not be used after this.
    placed.erase(placed.begin() + (record - placed.data()));
    Tools::SaveAccountInPlay();
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnFalse();
    Tools::ScriptedCamera(false);
    // The root is destroyed after ReleaseSelection, which still works on the selected unit and its
    // footprint.
    eng::Object* root = RootOf(c);
    Tools::ReleaseSelection(false);
    eng::Destroy(root);
    UiManager& hub = *UiManager::_Instance;
    if (hub.AtPresentObj) Tools::DestroyRoot(hub.AtPresentObj.get());
    hub.AtPresentObj = nullptr;
}

// The quarter turn is multiplied on the right, so it goes about the building's own up axis. A
// placed building stores its new angles at once and needs no confirm; for a pending one, Confirm
// reads them when it makes the record.
void BodyBtnItem::Turn(ObjectControlManager& c) {
    eng::Object* root = RootOf(c);
    root->SetRotation(root->rotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    c.AttackPoint();
    if (c.BuilInt != 1)
        if (::Architecture* record = Tools::FindArchitecture(c.Id, c.BuilPos)) {
            const glm::vec3 angles = root->eulerAngles();
            record->Rotx = angles.x, record->Roty = angles.y, record->Rotz = angles.z;
        }
    Tools::SaveAccountInPlay();
}

void BodyBtnItem::Countdown(ObjectControlManager& c) {
    c.isClock = true;
    c.CountDownBtn = CountDownBtn;
    if (CountDownBtn) CountDownBtn->gameObject()->SetActive(true);
}

void BodyBtnItem::IsBuyOK() {
    UiManager& hub = *UiManager::_Instance;
    auto* c = hub.OptForObject ? hub.OptForObject->GetComponent<ObjectControlManager>() : nullptr;
    if (!c) return;
    CountUp(Slot().PlayerStorageNumber, c->ItemId);
    // Type 0 is an item without a group, so only its own counter goes up.
    if (c->ItemType != 0) CountUp(Slot().PlayerTypeStorageNumber, c->ItemType);
    Tools::SaveAccountInPlay();
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BuildBtn(ctrl->NowItemID);
}

void BodyBtnItem::GuideR() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    CancelInvoke("GuideR");
}
