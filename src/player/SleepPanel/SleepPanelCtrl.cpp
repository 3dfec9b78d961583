/*
 * Runs the sleep cycle on the hub's player record. Sleep either closes the panel, wakes the figure
 * or calls FallAsleep, whose isSleep flag lets LateUpdate regenerate. Ticks write to the record
 * and RefreshTwo reads it back, so Ep and MaxEp are only copies of it. View, figure, bed and HUD
 * are looked up at each use and skipped when absent, but the energy reads need a live hub. Back
 * undoes what FallAsleep set, so the two must change together.
 */
#include "player/SleepPanel/SleepPanelCtrl.h"

#include "guests/GuideStep.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/VideoTools.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "player/SleepPanel/SleepPanelView.h"
#include "player/SleepTree.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(SleepPanelCtrl)

namespace {

constexpr const char* kCurrency = "GG";
constexpr const char* kPayment = "YL";

UiManager* Hub() {
    return UiManager::_Instance.get();
}

PlayerMoveAi* Figure() {
    UiManager* hub = Hub();
    return hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
}

// The bed the figure sleeps in: its current target, when that is a bed.
SleepTree* Bed() {
    PlayerMoveAi* figure = Figure();
    return figure && figure->go ? figure->go->GetComponent<SleepTree>() : nullptr;
}

void ShowBody(bool shown) {
    UiManager* hub = Hub();
    if (eng::Object* body = hub && hub->player ? hub->player->Find("Body") : nullptr)
        body->SetActive(shown);
}

void Toast(int id) {
    Tools::HinPanel(Tools::StrHin(id));
}

}  // namespace

// The manager adds the view only after this call, so just the numbers are read here and no widget
// is touched.
void SleepPanelCtrl::Init() {
    SleepPanelmanager = GetComponent<SleepPanelManager>();
    ReadEnergy();
}

SleepPanelView* SleepPanelCtrl::View() const {
    return SleepPanelmanager ? SleepPanelmanager->SleepPanelview.get() : nullptr;
}

void SleepPanelCtrl::ReadEnergy() {
    const ::Archive& record = Hub()->PlayerRecord();
    Ep = record.PlayerPower;
    MaxEp = record.MaxPlayerPower;
}

void SleepPanelCtrl::Sleep() {
    // At or above the cap there is nothing to sleep for; asleep and full, this wakes the figure.
    if (Ep >= MaxEp) {
        // Regenerate clears isSleep once the energy is full but leaves the figure in bed, so this
        // branch needs Back too, to bring the body and the HUD back.
        Back();
        Toast(kFullText);
        return;
    }
    if (isSleep) {
        isSleep = false;
        if (SleepPanelView* view = View()) {
            view->SetSleepText(kAwakeText);
            view->ShowBg(true);
        }
        // Restarts the countdown, so the next sleep does not begin with what was left of this
        // second.
        SleepTime = kTick;
        Back();
        return;
    }
    FallAsleep();
}

void SleepPanelCtrl::FallAsleep() {
    Hub()->isSleepNow = true;
    if (SleepPanelView* view = View()) {
        view->SetSleepText(kAsleepText);
        view->ShowBg(false);
        view->ShowTips(true);
    }
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->IsSleep(1);
    ShowBody(false);
    if (PlayerMoveAi* figure = Figure()) figure->isBusy = true;
    if (SleepTree* bed = Bed()) bed->Sleep(1);
    isSleep = true;
    CountGuideStep();
}

// Counts one falling asleep towards the current guide step. With Par 3 and GuidePar starting at 0,
// the first two calls only raise the count and the third completes the step. With no current step
// for kSleepGuide nothing is counted.
void SleepPanelCtrl::CountGuideStep() {
    const ::Guide* step = GuideStep::Current(kSleepGuide);
    if (!step) return;
    ::Archive& record = Hub()->PlayerRecord();
    record.GuidePar += 1;
    if (record.GuidePar < step->Par) return;
    GuideStep::Complete(*this);
}

void SleepPanelCtrl::LateUpdate() {
    if (isSleep) Regenerate();
}

// Full energy is noticed in the frame after the tick that filled it. It stops the ticking and
// changes the label, but the panel stays open until the button is pressed.
void SleepPanelCtrl::Regenerate() {
    if (Ep >= MaxEp) {
        Toast(kFullText);
        if (SleepPanelView* view = View()) view->SetSleepText(kAsleepText);
        SleepTime = kTick;
        isSleep = false;
        return;
    }
    SleepTime -= eng::Time::deltaTime();
    if (SleepTime > 0) return;
    ::Archive& record = Hub()->PlayerRecord();
    // With 99 of 100, m becomes 101 and the record gets 100; m itself keeps the uncapped sum.
    m = record.PlayerPower + kPerTick;
    // A tick never takes energy away: energy already at the cap or above it stays as it is.
    if (record.PlayerPower < MaxEp) record.PlayerPower = m < MaxEp ? m : MaxEp;
    // Copies the new energy into Ep; without this the full test above would not see the tick.
    RefreshTwo();
    // The countdown restarts from kTick without carrying the overshoot, so a long frame still
    // gives one tick.
    SleepTime = kTick;
}

// Also runs when nobody slept, as its steps set the awake state rather than toggle it. Refresh
// comes first and clears isSleep, so regeneration is off before the save.
void SleepPanelCtrl::Back() {
    Refresh();
    if (PlayerMoveAi* figure = Figure()) figure->isBusy = false;
    if (SleepTree* bed = Bed()) bed->Sleep(0);
    if (SleepPanelView* view = View()) view->ShowTips(false);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->IsSleep(0);
        hud->NumRefresh();
    }
    ShowBody(true);
    Hub()->isSleepNow = false;
    Tools::SaveAccountInPlay();
    gameObject()->SetActive(false);
}

// Leaves the figure, the bed and the HUD alone, which suits opening the panel; waking a sleeper
// takes Back.
void SleepPanelCtrl::Refresh() {
    isSleep = false;
    RefreshTwo();
    SleepPanelView* view = View();
    if (!view) return;
    if (view->Face && Hub()->playerdata)
        view->Face->sprite = Tools::PlayerAccoutIcon(Hub()->playerdata->Face);
    view->SetSleepText(kAwakeText);
    view->ShowBg(true);
}

// The numbers are read before the view is tested, so they are current even without one. An energy
// of 50 out of 200 sets the slider to 0.25.
void SleepPanelCtrl::RefreshTwo() {
    ReadEnergy();
    SleepPanelView* view = View();
    if (!view) return;
    if (view->NowEp) view->NowEp->text = std::to_string(Ep) + "/" + std::to_string(MaxEp);
    // A record without a maximum shows an empty bar rather than dividing by nothing.
    if (view->Ep) view->Ep->SetValue(MaxEp > 0 ? float(Ep) / float(MaxEp) : 0.0f);
}

void SleepPanelCtrl::GuideR() {
    GuideStep::Refresh(*this);
}

void SleepPanelCtrl::Offer(const Dream& dream) {
    // The dispatch would pay nothing (no unlock step, gift or earnings waiting): no video for it.
    if (!Tools::AdRewardWaiting(dream.kind)) {
        Toast(kNothingToDreamText);
        return;
    }
    // The order matters: the id is made before OdID goes into the charge request, and dreamType is
    // set before the video starts, so the payout finds this dream's kind.
    MakeOdID();
    UiManager& hub = *Hub();
    eng::Analytics::Current().ChargeRequest(hub.OdID, dream.item, 1, kCurrency, dream.price,
                                            kPayment);
    hub.dreamType = dream.kind;
    Tools::ShowRewardedVideo();
}

// In this and the other dreams, item and price go only into the charge request; the kind decides
// whether a reward is waiting and what the hub is told to pay.
void SleepPanelCtrl::CmDream() {
    Offer({"FCM", 10, AdRewardKind::MaxEnergy});
}

void SleepPanelCtrl::QmDream() {
    Offer({"DMM", 1, AdRewardKind::UnlockStep});
}

void SleepPanelCtrl::FtDream() {
    Offer({"FTM", 1, AdRewardKind::Gift});
}

void SleepPanelCtrl::LcDream() {
    Offer({"FYM", 1, AdRewardKind::OfflineEarnings});
}

void SleepPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}
