/*
 * Runs rewarded videos from offer to payment. An offer leaves its kind in the hub's dreamType and
 * its order id in OdID, with keji or Tim as an extra value for two kinds. When the video closes,
 * AdRewardDispatch loads the next one and PayPending uses that stored state to grant the reward,
 * report the charge and clear the order. The hub holds a single order, so a new offer replaces the
 * one before it.
 */
#include "home/VideoTools.h"

#include <limits>
#include <stdexcept>

#include "guests/CoinTools.h"
#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/services/AdClient.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/StudyPanel/StudyPanelManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

constexpr int kMaxEnergyCap = 9999;
constexpr int kMaxEnergyStep = 10;
constexpr int kMaxEnergyToast = 342;  // Language positions
constexpr int kTenfoldEarningsToast = 340;
constexpr int64_t kVideoEarningsFactor = 10;
constexpr int kOrderNumbers = 99;  // the random part is 0..98
// Already ends in its own separator, so MakeOdID joins it to the rest without an underscore.
constexpr const char* kNoDeviceId = "Tovek+";

// For the offer steps and MaxEnergyReward, which cannot work without a hub. AdRewardDispatch tests
// for the hub itself, because a video may close in a scene that has none.
UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("rewarded video: no hub in this scene");
    return *hub;
}

int KindNumber(AdRewardKind kind) {
    return static_cast<int>(kind);
}

// Sends the stored OdID, so it has to run before that id is cleared.
void ReportChargeDone(UiManager& hub) {
    eng::Analytics::Current().ChargeSuccess(hub.OdID);
}

// Leaves keji and Tim alone; the two kinds that use them reset them in PayPending.
void ClearOrder(UiManager& hub) {
    hub.OdID.clear();
    hub.dreamType = AdRewardKind::None;
}

// Kind 9 pays through the pack, which made the offer; without it nothing is paid or reported.
void PayPackCapacity(UiManager& hub) {
    PackPanelCtrl* pack =
        hub.PackPanelManager ? hub.PackPanelManager->PackPanelctrl.get() : nullptr;
    if (!pack) {
        eng::Log::Debug(
            "rewarded video: kind 9 pending but the scene has no pack; nothing granted");
        // Dropping the order here means a later close finds kind None and does not try this one
        // again.
        ClearOrder(hub);
        return;
    }
    pack->Kf();
    ReportChargeDone(hub);
    ClearOrder(hub);
}

// Kind 3: ten times the gift on the gift pop-up, which made the offer; without it nothing is
// paid or reported.
void PayGift(UiManager& hub) {
    DiePanelCtrl* gift = hub.DiePanelManager ? hub.DiePanelManager->DiePanelctrl.get() : nullptr;
    if (!gift) {
        eng::Log::Debug(
            "rewarded video: kind 3 pending but the scene has no gift pop-up; "
            "nothing granted");
        ClearOrder(hub);
        return;
    }
    gift->AGo();
    ReportChargeDone(hub);
    ClearOrder(hub);
}

// Kind 6: the level goes to the tool selected on the enhancement panel, which made the offer.
void ToolLevelReward(UiManager& hub) {
    if (!hub.EquipPanelManager || !hub.EquipPanelManager->EquipPanelctrl) {
        eng::Log::Debug("rewarded video: kind 6 finds no tool enhancement panel; nothing granted");
        return;
    }
    hub.EquipPanelManager->EquipPanelctrl->AdInt();
}

// Kind 10: the ten draws go to the capsule machine's panel, which made the offer.
void CapsuleDrawsReward(UiManager& hub) {
    if (!hub.NiuPanelManager || !hub.NiuPanelManager->NiuPanelctrl) {
        eng::Log::Debug("rewarded video: kind 10 finds no capsule machine; nothing granted");
        return;
    }
    hub.NiuPanelManager->NiuPanelctrl->Adcj();
}

// Kind 7: the level goes to the talent open on the study panel, which made the offer.
void TalentLevelReward(UiManager& hub) {
    if (!hub.StudyPanelManager || !hub.StudyPanelManager->StudyPanelctrl) {
        eng::Log::Debug("rewarded video: kind 7 finds no study panel; nothing granted");
        return;
    }
    hub.StudyPanelManager->StudyPanelctrl->ADStu();
}

// Kind 8: ten times the trip's loot, on the trip panel, which made the offer; without it nothing
// is paid or reported.
void PayTripLoot(UiManager& hub) {
    PedlarPanelCtrl* trip =
        hub.PedlarPanelManager ? hub.PedlarPanelManager->PedlarPanelctrl.get() : nullptr;
    if (!trip) {
        eng::Log::Debug(
            "rewarded video: kind 8 pending but the scene has no trip panel; "
            "nothing granted");
        ClearOrder(hub);
        return;
    }
    trip->AdPr();
    ReportChargeDone(hub);
    ClearOrder(hub);
}

// Kinds 3, 8 and 9 report and clear inside their own helpers, because they skip the report when
// their panel is missing. The other kinds do both here.
void PayPending(UiManager& hub) {
    const AdRewardKind kind = hub.dreamType;
    switch (kind) {
        case AdRewardKind::MaxEnergy:
            // The order is reported and cleared before the reward runs, so MaxEnergyReward already
            // sees no order pending.
            ReportChargeDone(hub);
            ClearOrder(hub);
            MaxEnergyReward();
            break;
        case AdRewardKind::UnlockStep:
            // Reads keji before it is reset below; swapping the two would pass step 0, which AdReb
            // ignores.
            AdReb(2, hub.keji);
            hub.dreamType = AdRewardKind::None;
            hub.keji = 0;
            ReportChargeDone(hub);
            hub.OdID.clear();
            break;
        case AdRewardKind::Gift:
            PayGift(hub);
            break;
        case AdRewardKind::OfflineEarnings:
            // Tim is passed by value and then zeroed, so the same earnings are not paid again by a
            // later close.
            AdLx(hub.Tim);
            hub.dreamType = AdRewardKind::None;
            hub.Tim = 0;
            ReportChargeDone(hub);
            hub.OdID.clear();
            break;
        case AdRewardKind::BuildStep:
            ReportChargeDone(hub);
            ClearOrder(hub);
            // The result is ignored: without a HUD the step is not taken, but the order has
            // already been reported and cleared.
            RunBuildStep(&MainPanelCtrl::FreeBu);
            break;
        case AdRewardKind::ToolLevel:
            // ToolLevelReward returns nothing, so the report and the clearing follow even when it
            // found no panel. Kinds 7 and 10 work the same way.
            ToolLevelReward(hub);
            ReportChargeDone(hub);
            ClearOrder(hub);
            break;
        case AdRewardKind::TalentLevel:
            TalentLevelReward(hub);
            ReportChargeDone(hub);
            ClearOrder(hub);
            break;
        case AdRewardKind::TripLoot:
            PayTripLoot(hub);
            break;
        case AdRewardKind::PackCapacity:
            PayPackCapacity(hub);
            break;
        case AdRewardKind::CapsuleDraws:
            CapsuleDrawsReward(hub);
            ReportChargeDone(hub);
            ClearOrder(hub);
            break;
        default:
            break;  // nothing pending, or a value no offer stores
    }
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view AdItemCode(AdRewardKind kind) {
    switch (kind) {
        case AdRewardKind::MaxEnergy:
            return "MaxEP";
        case AdRewardKind::UnlockStep:
            return "Open";
        case AdRewardKind::Gift:
            return "PetJL";
        case AdRewardKind::OfflineEarnings:
            return "LXSY";
        case AdRewardKind::BuildStep:
            return "Buid";
        case AdRewardKind::ToolLevel:
            return "GGQH";
        case AdRewardKind::TalentLevel:
            return "Keji";
        case AdRewardKind::TripLoot:
            return "MaoX";
        case AdRewardKind::PackCapacity:
            return "BBKR";
        case AdRewardKind::CapsuleDraws:
            return "NiuD";
        default:
            return {};
    }
}

// Without a hub the answer is false for every kind. The default branch also covers None, so true
// does not mean that an offer is pending; dreamType is not looked at here.
bool AdRewardWaiting(AdRewardKind kind) {
    const UiManager* hub = UiManager::_Instance.get();
    if (!hub) return false;
    switch (kind) {
        case AdRewardKind::UnlockStep:
            return hub->keji >= 1 && hub->keji <= ReBuildPanelCtrl::kSteps;
        case AdRewardKind::Gift: {
            const DiePanelCtrl* gift =
                hub->DiePanelManager ? hub->DiePanelManager->DiePanelctrl.get() : nullptr;
            // One positive amount is enough. With no pop-up in the scene there is nothing to pay,
            // hence false.
            return gift && (gift->Gp > 0 || gift->ApN > 0 || gift->BpN > 0 || gift->CpN > 0);
        }
        case AdRewardKind::OfflineEarnings:
            return hub->Tim > 0;
        default:
            return true;
    }
}

// The step is passed as a pointer to member, so the paid and the free build step share this one
// HUD check.
bool RunBuildStep(void (MainPanelCtrl::*step)()) {
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud) {
        eng::Log::Debug("build step: no HUD in this scene; nothing done");
        return false;
    }
    (hud->*step)();
    return true;
}

bool IsDevEnvironment() {
    return eng::Engine::Current().device().IsDev();
}

// Overwrites the id of any earlier order. ReportChargeRequest and ReportChargeDone both read the
// stored id, so this must run before either of them.
std::string MakeOdID() {
    const std::string device = eng::Analytics::Current().DeviceId();
    const std::string rest = eng::Engine::Current().clock().NowUtc().ToIso() + "_" +
                             std::to_string(eng::Random::Shared().Range(0, kOrderNumbers));
    UiManager& hub = Hub();
    hub.OdID = device.empty() ? kNoDeviceId + rest : device + "_" + rest;
    // The device id identifies the player's install: it goes to the analytics service only.
    eng::Log::Debug("OdID: " + (device.empty() ? hub.OdID : "<device>_" + rest));
    return hub.OdID;
}

void ArmRewardedVideo(AdRewardKind kind) {
    Hub().dreamType = kind;
}

void ReportChargeRequest(AdRewardKind kind) {
    const std::string_view code = AdItemCode(kind);
    eng::Analytics::Current().ChargeRequest(Hub().OdID, code, 1.0, code, 1.0, code);
}

// Hooking comes first, so that the close of this video reaches AdRewardDispatch. For a client
// already hooked that call does nothing.
void ShowRewardedVideo() {
    ConnectRewardedVideos();
    eng::AdClient::Current().ShowVideo();
}

void OfferRewardedVideo(AdRewardKind kind, const std::function<void()>& reward) {
    if (IsDevEnvironment()) {
        eng::Log::Debug("rewarded video: development environment, kind " +
                        std::to_string(KindNumber(kind)) + " granted at once");
        // Calling an empty std::function throws, hence the test.
        if (reward) reward();
        return;
    }
    // The kind and the order id must both be stored before the video is shown, because the close
    // handler knows the order only from the hub.
    ArmRewardedVideo(kind);
    MakeOdID();
    ReportChargeRequest(kind);
    ShowRewardedVideo();
}

void StartRewardedVideos() {
    eng::AdClient& client = eng::AdClient::Current();
    // Hooked before the start, which also makes later ConnectRewardedVideos calls return early and
    // leaves the first request to the ready callback.
    if (!client.HasClosedCallback()) client.SetClosedCallback(&AdRewardDispatch);
    // The lambda holds the client by reference, so the client must still exist when it reports
    // itself ready.
    client.Start([&client] {
        eng::Log::Debug("rewardVideoAd client ready");
        client.RequestVideo();
    });
}

void ConnectRewardedVideos() {
    eng::AdClient& client = eng::AdClient::Current();
    if (client.HasClosedCallback()) return;
    client.SetClosedCallback(&AdRewardDispatch);
    client.RequestVideo();
}

void AdRewardDispatch() {
    eng::AdClient& client = eng::AdClient::Current();
    const bool main = client.OnMainThread();
    eng::Log::Debug(std::string("rewardVideoAd close, on the main thread: ") +
                    (main ? "yes" : "no"));
    if (main) client.SetStatus("rewardVideoAd close");
    // The closed video is dropped before the next is requested. Both happen ahead of the hub test,
    // so the next video is asked for even in a scene without a hub.
    if (client.HasVideo()) client.Dispose();
    client.RequestVideo();
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) {
        eng::Log::Debug("rewardVideoAd close: no hub in this scene, nothing pending");
        return;
    }
    // With kind None this pays nothing, yet Ggao still runs after every close that finds a hub.
    PayPending(*hub);
    hub->Ggao();
}

void MaxEnergyReward() {
    UiManager& hub = Hub();
    ::Archive& record = hub.PlayerRecord();
    // From 9985 the maximum goes to 9995, and from 9995 to 9999, because min cuts 10005 down. A
    // stored value of 9999 or more skips the addition and is set to exactly 9999.
    if (record.MaxPlayerPower > kMaxEnergyCap - 1)
        record.MaxPlayerPower = kMaxEnergyCap;
    else
        record.MaxPlayerPower = std::min(record.MaxPlayerPower + kMaxEnergyStep, kMaxEnergyCap);
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    MainPanelView* view =
        hud && hud->MainPanelmanager ? hud->MainPanelmanager->MainPanelview.get() : nullptr;
    // The new maximum is written to its label here, before MaxEp is called on the HUD.
    if (view && view->EpMax) view->EpMax->text = std::to_string(record.MaxPlayerPower);
    if (hud)
        hud->MaxEp();
    else
        record.PlayerPower = record.MaxPlayerPower;  // no HUD to redraw: fill the energy alone
    HinPanel(StrAt(kMaxEnergyToast));
}

void AdLx(int64_t Tim) {
    // An amount too large to multiply is too large to add: the coin rules refuse it either way.
    const bool fits = Tim <= std::numeric_limits<int64_t>::max() / kVideoEarningsFactor;
    // A Tim of 250 is passed on as 2500. The largest value that still fits is 922337203685477580;
    // anything above it would overflow when multiplied, so the int64 maximum is passed instead.
    BoNShow(fits ? Tim * kVideoEarningsFactor : std::numeric_limits<int64_t>::max());
    HinPanel(StrAt(kTenfoldEarningsToast));
}

}  // namespace Tools
