#include "home/InventoryPanel/InventoryPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "home/InventoryPanel/InventoryPanelManager.h"
#include "home/InventoryPanel/InventoryPanelView.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/VideoTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/AdClient.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(InventoryPanelCtrl)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("offline earnings: no hub in the scene");
    return *UiManager::_Instance;
}

}  // namespace

void InventoryPanelCtrl::Init() {
    InventoryPanelmanager = GetComponent<InventoryPanelManager>();
}

InventoryPanelView* InventoryPanelCtrl::View() const {
    return InventoryPanelmanager ? InventoryPanelmanager->InventoryPanelview.get() : nullptr;
}

InventoryPanelCtrl::Earnings InventoryPanelCtrl::ForSpan(int64_t seconds, int ep) {
    Earnings e;
    int64_t base = 0;
    if (seconds >= kMaxSeconds) {
        base = kMaxSeconds;
        e.energy = kMaxEnergy;
    } else if (seconds >= 60) {
        e.energy = static_cast<int>(seconds / 60);
        base = 60 * int64_t(e.energy);
    } else {
        base = seconds > 0 ? seconds : 0;  // a clock set back earns nothing
    }
    e.coins = base * ep / kRateUnit;
    return e;
}

void InventoryPanelCtrl::Mtbo() {
    ::Archive& r = Hub().PlayerRecord();
    const eng::DateTime now = eng::Engine::Current().clock().NowLocal();
    const int64_t seconds = (now.UtcTicks() - r.ByTime.UtcTicks()) / eng::DateTime::kTicksPerSecond;
    eng::Log::Debug("offline earnings: now " + now.ToIso() + ", away " + std::to_string(seconds) +
                    " s");
    // Stamped as the span is taken, so whichever save comes next keeps this visit from being
    // paid again, even one made before the camera rig's first.
    r.ByTime = now;
    const ::Level& rate = eng::At(DataManager::_Instance->level, r.Lxpp, "Level");
    const Earnings e = ForSpan(seconds, rate.Ep);
    if (e.energy > 0)
        if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->AddEpN(e.energy);
    Tbo = e.coins;
}

void InventoryPanelCtrl::Refresh() {
    if (Tbo < kSmallest) {
        Back();
        return;
    }
    InventoryPanelView* view = View();
    if (view && view->Bo) view->Bo->text = std::to_string(Tbo);
}

void InventoryPanelCtrl::BoBtn() {
    // Through the coin rules rather than a plain addition: a purse near its top stays valid.
    Tools::BoNShow(Tbo);
    Tbo = 0;
    Tools::HinPanel(Tools::StrAt(kCollectedText));
    Back();
}

void InventoryPanelCtrl::AdBtn() {
    if (Tools::IsDevEnvironment()) {
        Tools::AdLx(Tbo);
    } else {
        Tools::ConnectRewardedVideos();  // a client not asked yet is asked now
        eng::AdClient& client = eng::AdClient::Current();
        if (!client.HasVideo()) client.RequestVideo();
        if (!client.HasVideo()) {
            // Closing now would lose the coins with no video to pay them: keep the offer open.
            Tools::HinPanel(Tools::StrHin(kNoVideoText));
            return;
        }
        UiManager& hub = Hub();
        Tools::ArmRewardedVideo(AdRewardKind::OfflineEarnings);
        hub.Tim = Tbo;
        MakeOdID();
        Tools::ReportChargeRequest(AdRewardKind::OfflineEarnings);
        Tools::ShowRewardedVideo();
    }
    Tbo = 0;
    Back();
}

void InventoryPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

void InventoryPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
