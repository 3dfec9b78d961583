// The build chain on the HUD: the build button, the purchase of the next step with coins or free,
// the one-second lock, the model swap of the rebuilt slot and the next step's price.

#include <string>

#include "guests/CoinTools.h"
#include "home/BuildTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/PrayPanel/PrayPanelCtrl.h"
#include "home/PrayPanel/PrayPanelManager.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

constexpr int kTooFewCoinsText = 7;  // Language position
constexpr int kRoomType = 1, kRecipeType = 5, kToolType = 6;
constexpr int kStarType = 2, kPointType = 13;
constexpr int kRecipesPerStep = 4;

const std::vector<::MapProp>& Steps() {
    return DataManager::_Instance->mapprop;
}

bool SetsStarLevel(int type) {
    return type == kStarType || type == kPointType;
}

// Rooms and stations are confirmed first, except the very first step.
bool NeedsConfirmation(const ::MapProp& row) {
    return row.Id != 1 &&
           (row.Type == kRoomType || row.Type == kRecipeType || row.Type == kToolType);
}

// The slot object named `m` under `root`; nullptr without a root or such a child.
eng::Object* SlotObject(const eng::Ref<eng::Object>& root, int m) {
    return root ? root->Find(std::to_string(m)) : nullptr;
}

}  // namespace

void MainPanelCtrl::BuT() {
    if (Btncd) return;
    GuideOnBuildTap();
    ::Archive& r = Record();
    if (r.RoomId != r.ShortcutAGrid + 1) {
        eng::Log::Debug(std::to_string(r.ShortcutAGrid));
        r.ShortcutAGrid = r.RoomId - 1;
        ToMap();
        ShowMn();
    }
    const std::vector<::MapProp>& steps = Steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].Id != r.NBuId) continue;
        if (!NeedsConfirmation(steps[i])) return Bu();
        UiManager& hub = *UiManager::_Instance;
        hub.InitPrayPanel();
        if (hub.PrayPanelManager && hub.PrayPanelManager->PrayPanelctrl)
            hub.PrayPanelManager->PrayPanelctrl->Refresh(static_cast<int>(i), steps[i].Type);
        return;
    }
}

void MainPanelCtrl::Bu() {
    LockBuildButton();
    ::Archive& r = Record();
    const ::MapProp& row = eng::At(Steps(), r.NBuId - 1, "MapProp");
    if (r.Bo < row.Bo) {
        Tools::HinPanel(Tools::StrAt(kTooFewCoinsText));
        return;
    }
    Tools::BoTShow(row.Bo);
    AdvanceStep();
    if (r.NBuId == 2) StartBubbles();
    CarryOut(row);
    if (SetsStarLevel(row.Type)) {
        r.Lxpp = row.RoomPn;
        FlyStar();
    }
    SaveAndShowBtn();
}

void MainPanelCtrl::FreeBu() {
    LockBuildButton();
    ::Archive& r = Record();
    // The row first: a counter past the table would leave the step counted but never built.
    const ::MapProp& row = eng::At(Steps(), r.NBuId - 1, "MapProp");
    AdvanceStep();
    CarryOut(row);
    // The star level goes into the same save as the step; its star shows from the next start.
    if (SetsStarLevel(row.Type)) r.Lxpp = row.RoomPn;
    SaveAndShowBtn();
}

void MainPanelCtrl::BtnCD() {
    Btncd = false;
}

void MainPanelCtrl::Reb(int m, int n, int npcid, int bid, int mpp) {
    ::Data& slot = *UiManager::_Instance->playerdata;
    ::Completed& record = eng::At(slot.completed, m, "completed");
    record.Npcid = npcid;
    record.State = n;
    UiManager& hub = *UiManager::_Instance;
    eng::Object* placeholder = nullptr;
    if (n == kRoomType) {
        ::Archive& r = Record();
        r.RoomId = m + 1;
        placeholder = SlotObject(hub.Broot, m);
        if (!placeholder) return;
        if (hub.MGC) hub.MGC->SetPosition(placeholder->position());
        Tools::BuildToModel(placeholder, npcid, n, bid, mpp);
        r.ShortcutAGrid = m;
        ShowMn();
    } else {
        placeholder = SlotObject(hub.Sroot, m);
        if (!placeholder) return;
        Tools::BuildToModel(placeholder, npcid, n, bid, mpp);
    }
    eng::Destroy(placeholder);
}

void MainPanelCtrl::BuBo() {
    const ::Archive& r = Record();
    MainPanelView* view = View();
    if (r.NBuId > kBuildSteps) {
        if (view && view->BuBo) view->BuBo->text = "Max";
        BuTbo = -1;
        BtnTip();
        if (view && view->BuBtn) view->BuBtn->gameObject()->SetActive(false);
        return;
    }
    BuTbo = eng::At(Steps(), r.NBuId - 1, "MapProp").Bo;
    if (view && view->BuBo) view->BuBo->text = std::to_string(BuTbo);
    BtnTip();
}

void MainPanelCtrl::BtnTip() {
    const ::Archive& r = Record();
    // Shown as soon as the coins cover the price: that is when the purchase goes through.
    const bool show = BuTbo >= 0 && r.Bo >= BuTbo && r.NBuId >= 3;
    if (Bhd) Bhd->SetActive(show);
}

void MainPanelCtrl::LockBuildButton() {
    Btncd = true;
    Invoke("BtnCD", kBuildLock);
}

// The finished step and the one that begins are reported, and the counter moves on.
void MainPanelCtrl::AdvanceStep() {
    ::Archive& r = Record();
    eng::Analytics::Current().MissionCompleted(std::to_string(r.NBuId));
    r.NBuId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(r.NBuId));
}

void MainPanelCtrl::ListRecipes(int first) {
    std::vector<::TrackP>& recipes = UiManager::_Instance->playerdata->mytrack;
    for (int k = 0; k < kRecipesPerStep; ++k) eng::At(recipes, first + k, "mytrack").Num = 1;
}

void MainPanelCtrl::CarryOut(const ::MapProp& row) {
    if (row.Type == kRecipeType) ListRecipes(row.bookId);
    Reb(row.RebId, row.Type, row.MapId, row.RoomID, row.RoomPn);
    BuBo();
}

void MainPanelCtrl::SaveAndShowBtn() {
    SaveAccount();
    ShowBtn();
}
