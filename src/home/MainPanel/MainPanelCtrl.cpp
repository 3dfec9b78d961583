/*
 * Runs the HUD from the player's record: coins, energy, stars, the unlock button, the room arrows
 * and the guide pointer. Start draws the first state, applies the visit rules and starts the
 * energy timer; later calls change the record first and then redraw the part concerned. Build step
 * NBuId decides much of what appears, including the guide, the bubbles and the unlock button. The
 * room methods share ShortcutAGrid, the room in view, while ZyT tells whether the guide is
 * running.
 */
#include "home/MainPanel/MainPanelCtrl.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "guests/CoinPurse.h"
#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/MainPanel/OpXiao.h"
#include "home/MainPanel/XingMove.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MainPanelCtrl)

namespace {

// Language texts, by list position.
constexpr int kEnergyGained = 42;
constexpr int kWelcomeBack = 43;
constexpr int kBuildHint = 44;
constexpr int kTripHint = 345;
constexpr int kBubbleHint = 346;
constexpr int kTripButtonHint = 347;
// Icon positions of the two tiers of stars; the row holds twelve of each.
constexpr int kStarIcon = 8;
constexpr int kSecondStarIcon = 9;
constexpr int kStarsInRow = 12;
constexpr int kUnlockSteps = 24;

void Toast(int position) {
    Tools::HinPanel(Tools::StrAt(position));
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The unlock step that comes next; none when all are done or the table has no row for it.
const ::Matrix* NextUnlock(const ::Archive& r) {
    // NOpId counts from 1, the table from 0: step 1 reads row 0 and step 24 row 23. At 25, or past
    // the end of a shorter table, there is no next step.
    const auto& steps = DataManager::_Instance->matrix;
    if (r.NOpId < 1 || r.NOpId > kUnlockSteps || r.NOpId > static_cast<int>(steps.size()))
        return nullptr;
    return &steps[r.NOpId - 1];
}

float Ratio(const ::Archive& r) {
    // The cast comes before the division, so 5 of 20 gives 0.25 and not 0. A maximum of 0 reads as
    // a full bar and is never divided by.
    return r.MaxPlayerPower > 0 ? static_cast<float>(r.PlayerPower) / r.MaxPlayerPower : 1.0f;
}

// Where a widget stands now: laid out first, so that a widget not drawn yet reads its real place
// and a move made right after is kept by the next layout.
glm::vec3 LaidOut(eng::Object& widget) {
    eng::RectTransform::ScreenRectOf(&widget);
    return widget.position();
}

void SetShown(eng::Component* widget, bool shown) {
    if (widget) widget->object()->SetActive(shown);
}

}  // namespace

::Archive& MainPanelCtrl::Record() const {
    if (!UiManager::_Instance) throw std::logic_error("HUD: no hub in the scene");
    return UiManager::_Instance->PlayerRecord();
}

MainPanelCtrl* MainPanelCtrl::OfHub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->MainPanelManager) return nullptr;
    return hub->MainPanelManager->MainPanelctrl.get();
}

void MainPanelCtrl::SaveAccount() {
    Tools::SaveAccountInPlay();
}

MainPanelView* MainPanelCtrl::View() const {
    return MainPanelmanager ? MainPanelmanager->MainPanelview.get() : nullptr;
}

void MainPanelCtrl::Init() {
    MainPanelmanager = GetComponent<MainPanelManager>();
    Rp = 0;
}

void MainPanelCtrl::Start() {
    ::Archive& r = Record();
    Pro = 0;
    ZyT = 0;
    DMNum = r.MCar;
    Lxsy();
    MainPanelView* view = View();
    if (view) {
        SetText(view->EpNum.get(), std::to_string(r.PlayerPower));
        SetText(view->EpMax.get(), std::to_string(r.MaxPlayerPower));
    }
    // The balance is brought into range before it is shown, and the result is stored back. The box
    // is resized only when a width comes with it.
    const CoinPurse::Change coins = CoinPurse::Clamp(r.Bo);
    r.Bo = coins.balance;
    if (view) SetText(view->Bo.get(), *coins.text);
    if (view && view->BoBg && coins.boxWidth)
        view->BoBg->sizeDelta = {*coins.boxWidth, CoinPurse::kBoxHeight};
    // Up to build step 4 the guide runs: step 4 points to a fixed place, earlier steps to a spot
    // beside the build button. ZyT is set to 1 to mark this, and GuideOnBuildTap acts only while
    // it is.
    if (r.NBuId <= 4) {
        Toast(r.NBuId == 4 ? kTripHint : kBuildHint);
        if (r.NBuId == 4)
            PlacePointer({400, 500, 0}, 315);
        else if (view && view->BuBtn)
            PlacePointer(LaidOut(*view->BuBtn->gameObject()) + glm::vec3(-100, 100, 0), 135);
        ZyT = 1;
    } else {
        Toast(kWelcomeBack);
    }
    if (r.NBuId >= 2) StartBubbles();
    LnpcN = r.MaxLV;
    InvokeRepeating("TimeEp", kEnergyEvery, kEnergyEvery);
    XingShow();
}

void MainPanelCtrl::Lxsy() {
    ::Archive& r = Record();
    // A first visit sets Kqlx and goes on to stamp ByTime, as does a later visit still at build
    // step 1 or below. Stamping here for a returning player would wipe out the span the earnings
    // are counted from.
    if (r.Kqlx == 0) {
        r.Kqlx = 1;
    } else if (r.NBuId > 1) {
        // A returning player: the earnings count from the visit stamped last time; the pop-up
        // takes that span and stamps the visit anew.
        OpenOfflineEarnings();
        return;
    }
    r.ByTime = eng::Engine::Current().clock().NowLocal();
    SaveAccount();
}

void MainPanelCtrl::InitB() {
    DMNum = Record().MCar;
}

void MainPanelCtrl::InitC() {
    Rp = 0;
    LnpcN = Record().MaxLV;
    if (MainPanelView* view = View(); view && view->Rp) view->Rp->SetValue(0);
}

// --- energy

void MainPanelCtrl::ShowEnergyBar(float bar) {
    MainPanelView* view = View();
    if (!view) return;
    if (view->Ep) view->Ep->SetValue(bar);
    SetText(view->EpNum.get(), std::to_string(Record().PlayerPower));
}

void MainPanelCtrl::TimeEp() {
    ::Archive& r = Record();
    if (r.PlayerPower >= r.MaxPlayerPower) return;
    // With 18 of 20 and Mw at 5 the sum is 23, which is cut back to 20 and shown as a full bar.
    r.PlayerPower += r.Mw;
    if (r.PlayerPower > r.MaxPlayerPower) {
        r.PlayerPower = r.MaxPlayerPower;
        ShowEnergyBar(1);
    } else {
        ShowEnergyBar(Ratio(r));
    }
}

void MainPanelCtrl::ShowEp() {
    ::Archive& r = Record();
    if (r.PlayerPower >= r.MaxPlayerPower) {
        MaxEp();
    } else if (r.PlayerPower <= 0) {
        r.PlayerPower = 0;
        ShowEnergyBar(0);
    } else {
        ShowEnergyBar(Ratio(r));
    }
}

void MainPanelCtrl::MaxEp() {
    ::Archive& r = Record();
    r.PlayerPower = r.MaxPlayerPower;
    ShowEnergyBar(1);
}

void MainPanelCtrl::AddEpN(int Epn) {
    Toast(kEnergyGained);
    ::Archive& r = Record();
    // Widened to 64 bits so that a large Epn cannot overflow the sum before it is compared with
    // the maximum.
    if (static_cast<int64_t>(r.PlayerPower) + Epn > r.MaxPlayerPower) {
        r.PlayerPower = r.MaxPlayerPower;
        ShowEnergyBar(1);
    } else {
        r.PlayerPower += Epn;
        ShowEnergyBar(Ratio(r));
    }
}

void MainPanelCtrl::AbbEpN(int Epn) {
    ::Archive& r = Record();
    // Spending 8 with 5 left ends at 0, not at -3; spending exactly what is left takes this branch
    // too.
    if (static_cast<int64_t>(r.PlayerPower) - Epn <= 0) {
        r.PlayerPower = 0;
        ShowEnergyBar(0);
    } else {
        r.PlayerPower -= Epn;
        ShowEnergyBar(Ratio(r));
    }
}

// Counts towards LnpcN, which is MaxLV as last read: with 4, three calls bring the bar to 0.25,
// 0.5 and 0.75, and the fourth gives LV energy and empties it.
void MainPanelCtrl::AddEp() {
    Rp += 1;
    MainPanelView* view = View();
    if (Rp < LnpcN) {
        if (view && view->Rp) view->Rp->SetValue(static_cast<float>(Rp) / LnpcN);
        return;
    }
    AddEpN(Record().LV);
    Rp = 0;
    if (view && view->Rp) view->Rp->SetValue(0);
}

// --- order bubbles

void MainPanelCtrl::StartBubbles() {
    // A second call must not start a second timer, which would double the rate.
    if (!IsInvoking("MakeDd")) InvokeRepeating("MakeDd", kBubbleFirst, kBubbleEvery);
}

// The bubbles themselves arrive with the order feature; until then the timer offers none.

// --- stars

void MainPanelCtrl::XingShow() {
    MainPanelView* view = View();
    const int level = Record().Lxpp;
    if (level <= 0 || !view || !view->Xing) return;
    eng::Object& row = *view->Xing;
    if (level <= kStarsInRow) {
        for (int i = 0; i < level && i < static_cast<int>(row.childCount()); ++i)
            row.child(i)->SetActive(true);
        return;
    }
    const std::string secondTier = Tools::ToIcon(kSecondStarIcon);
    for (size_t i = 0; i < row.childCount(); ++i) {
        eng::Object* star = row.child(i);
        star->SetActive(true);
        // Level 15 lights the whole row and gives the first 15 - 12 = 3 stars the second icon; the
        // others keep theirs.
        if (static_cast<int>(i) < level - kStarsInRow)
            if (auto* image = star->GetComponent<eng::Image>()) image->sprite = secondTier;
    }
}

void MainPanelCtrl::FlyStar() {
    MainPanelView* view = View();
    if (!view || !view->ObjBtnBox || !view->Xing) return;
    const int level = Record().Lxpp;
    const bool firstTier = level <= kStarsInRow;
    // Level 12 lands on child 11, and level 13 on child 0 again, now with the second icon.
    eng::Object* target = view->Xing->child(firstTier ? level - 1 : level - 1 - kStarsInRow);
    if (!target) return;  // a level past the row has no place to fly to
    view->ObjBtnBox->sprite = Tools::ToIcon(firstTier ? kStarIcon : kSecondStarIcon);
    eng::Object* box = view->ObjBtnBox->object();
    box->SetActive(true);
    LaidOut(*box);
    XingMove* flight = box->GetComponent<XingMove>();
    if (!flight) flight = box->AddComponent<XingMove>();
    flight->SetEnabled(true);
    flight->Init(LaidOut(*target));
}

// --- unlock-step button

void MainPanelCtrl::OpBo() {
    MainPanelView* view = View();
    if (!view || !view->OpBtn) return;
    const ::Archive& r = Record();
    const ::Matrix* step = NextUnlock(r);
    const bool shown = step && r.NBuId >= step->Thing;
    if (shown && view->OpIcon) view->OpIcon->sprite = Tools::ToIcon(step->Icon);
    SetShown(view->OpBtn.get(), shown);
}

void MainPanelCtrl::ShowBtn() {
    MainPanelView* view = View();
    if (!view || !view->OpBtn) return;
    const ::Archive& r = Record();
    eng::Object* button = view->OpBtn->gameObject();
    OpXiao* flyIn = button->GetComponent<OpXiao>();
    const ::Matrix* step = NextUnlock(r);
    if (!step || r.NBuId < step->Thing) {
        button->SetActive(false);
        if (flyIn) flyIn->SetEnabled(false);
        return;
    }
    // A button already showing is left alone, so repeated calls don't start the flight over.
    if (button->activeSelf()) return;
    if (view->OpIcon) view->OpIcon->sprite = Tools::ToIcon(step->Icon);
    button->SetActive(true);
    if (!flyIn) flyIn = button->AddComponent<OpXiao>();
    flyIn->SetEnabled(true);
    flyIn->Init();
}

// TuanOK at 1 hides the tip, and at 0 shows it only with at least 20 energy and a build step past
// 3; any other value shows it.
void MainPanelCtrl::MxTips() {
    const ::Archive& r = Record();
    const int trip = UiManager::_Instance->TuanOK;
    bool show = trip != 1;
    if (trip == 0) show = r.PlayerPower >= 20 && r.NBuId > 3;
    if (Mxd) Mxd->SetActive(show);
}

// --- rooms

void MainPanelCtrl::ShowMn() {
    const ::Archive& r = Record();
    const int inView = r.ShortcutAGrid, open = r.RoomId;
    if (inView == 0) {
        leftNumber = open;
        rightNumber = open > 1 ? 2 : 1;
    } else {
        leftNumber = inView;
        rightNumber = open == inView + 1 ? 1 : inView + 2;
    }
    if (MainPanelView* view = View()) {
        SetText(view->Lmn.get(), std::to_string(leftNumber));
        SetText(view->Rmn.get(), std::to_string(rightNumber));
    }
    MapBtnShow();
}

void MainPanelCtrl::MapBtnShow() {
    const ::Archive& r = Record();
    const int inView = r.ShortcutAGrid, open = r.RoomId;
    // One room: no arrows; two: only the one toward the other room; more: both.
    if (open == 1) {
        leftShown = rightShown = false;
    } else if (open == 2) {
        leftShown = inView == 1;
        rightShown = inView == 0;
    } else {
        leftShown = rightShown = true;
    }
    if (MainPanelView* view = View()) {
        SetShown(view->Lmn.get(), leftShown);
        SetShown(view->Rmn.get(), rightShown);
    }
}

// Moves MGC to the room at ShortcutAGrid, so callers set that first.
void MainPanelCtrl::ToMap() {
    const ::Archive& r = Record();
    const ::MapReB& room = eng::At(DataManager::_Instance->mapreb, r.ShortcutAGrid, "MapReB");
    if (UiManager::_Instance->MGC)
        UiManager::_Instance->MGC->SetPosition({room.PositionX, room.PositionY, room.PositionZ});
}

void MainPanelCtrl::Lmap() {
    ::Archive& r = Record();
    // Position 0 steps back to the last open room: with 3 open, 0 becomes 3 - 1 = 2, and 2 becomes
    // 1.
    r.ShortcutAGrid = (r.ShortcutAGrid != 0 ? r.ShortcutAGrid : r.RoomId) - 1;
    ToMap();
    ShowMn();
}

void MainPanelCtrl::Rmap() {
    ::Archive& r = Record();
    // From the last open room the step wraps to the first: with 3 open, 2 becomes 0, while 0
    // becomes 1.
    r.ShortcutAGrid = r.RoomId == r.ShortcutAGrid + 1 ? 0 : r.ShortcutAGrid + 1;
    ToMap();
    ShowMn();
}

// --- guide pointer

void MainPanelCtrl::PlacePointer(const glm::vec3& position, float degrees) {
    MainPanelView* view = View();
    if (!view || !view->Zy) return;
    eng::Object& pointer = *view->Zy;
    LaidOut(pointer);
    // The button is laid out first: parented to a button not yet placed, the pointer would
    // follow it when it is, and land away from the place given here.
    if (view->BuBtn) {
        LaidOut(*view->BuBtn->gameObject());
        pointer.SetParent(view->BuBtn->gameObject(), true);
    }
    pointer.SetPosition(position);
    pointer.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    pointer.SetActive(true);
}

// From step 5 on the pointer is put away and the guide ends; at step 3 it moves to its next place.
// At other steps a tap leaves it where it is.
void MainPanelCtrl::GuideOnBuildTap() {
    if (ZyT != 1) return;
    const int step = Record().NBuId;
    MainPanelView* view = View();
    if (step >= 5) {
        if (view && view->Zy) view->Zy->SetActive(false);
        ZyT = 0;
    } else if (step == 3) {
        Toast(kBuildHint);
        PlacePointer({400, 550, 0}, 315);
    }
}

void MainPanelCtrl::ZyS() {
    MainPanelView* view = View();
    Toast(kBubbleHint);
    if (view && view->Dd) PlacePointer(LaidOut(*view->Dd) + glm::vec3(360, -220, 0), 180);
}

// DdItem::Pay calls this at build step 4, which moves the pointer to the trip button, where a
// press puts it away.
void MainPanelCtrl::ZyOver() {
    MainPanelView* view = View();
    Toast(kTripButtonHint);
    if (view && view->ProBtn)
        PlacePointer(LaidOut(*view->ProBtn->gameObject()) + glm::vec3(0, 120, 0), 90);
}

// --- buttons

void MainPanelCtrl::ProBtn() {
    MainPanelView* view = View();
    // At step 4 the guide leads to this button, so pressing it ends the guide.
    if (Record().NBuId == 4 && view && view->Zy) {
        view->Zy->SetActive(false);
        ZyT = 0;
    }
    UiManager& hub = *UiManager::_Instance;
    hub.InitPedlarPanel();
    if (hub.PedlarPanelManager && hub.PedlarPanelManager->PedlarPanelctrl)
        hub.PedlarPanelManager->PedlarPanelctrl->Refresh();
}

void MainPanelCtrl::Back() {
    gameObject()->SetActive(false);
}

void MainPanelCtrl::IsSleep(int i) {
    // Only 1 hides the HUD; 0 or another value brings it back.
    gameObject()->SetActive(i != 1);
}
