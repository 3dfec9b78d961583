/*
 * Runs a trip from choice to payout. Refresh draws the choices or the basket according to TuanOK;
 * Xuanze records a choice, EpBtn charges for it and sets TuanOK to 1, ShowTime turns 1 into 2 once
 * Ore reaches the trip's APropNum, and Collect pays out and returns it to 0. While the panel is
 * open on a running trip, two repeating calls keep the bar and the loot rows current; Back stops
 * them and removes the rows.
 */
#include "guests/PedlarPanel/PedlarPanelCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "guests/PedlarPanel/PedlarItem.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "guests/PedlarPanel/PedlarPanelView.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/VideoTools.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/MrNpc.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PedlarPanelCtrl)

namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Throws without a hub, so callers use the returned reference without a check of their own.
UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("trip panel: no hub in this scene");
    return *UiManager::_Instance;
}

void SetText(eng::Object* row, const char* path, const std::string& text) {
    if (auto* label = row->FindComponent<eng::Text>(path)) label->text = text;
}

void Toast(int position) {
    Tools::HinPanel(Tools::StrAt(position));
}

void DestroyRows(eng::Object* parent) {
    if (!parent) return;
    for (const auto& row : parent->children()) eng::Destroy(row.get());
}

// Destroyed rows can still be among the children until their removal completes. Counting them
// would spoil the comparison in ShowP: three old rows pending and two new ones must give 2, not 5.
size_t LiveRows(const eng::Object* parent) {
    size_t n = 0;
    if (parent)
        for (const auto& row : parent->children()) n += row->destroyPending() ? 0 : 1;
    return n;
}

}  // namespace

void PedlarPanelCtrl::Init() {
    PedlarPanelmanager = GetComponent<PedlarPanelManager>();
}

PedlarPanelView* PedlarPanelCtrl::View() const {
    return PedlarPanelmanager ? PedlarPanelmanager->PedlarPanelview.get() : nullptr;
}

const ::Pedlar& PedlarPanelCtrl::Trip(int position) {
    return eng::At(DataManager::_Instance->pedlar, position, "Pedlar");
}

// --- opening

void PedlarPanelCtrl::Refresh() {
    const int state = Hub().TuanOK;
    eng::Log::Debug(std::to_string(state));
    // Rows of an earlier showing go first; otherwise ShowLoot or ShowChoices would append a second
    // set.
    Omit();
    PedlarPanelView* view = View();
    if (!view) return;
    if (state == 1 || state == 2) {
        if (view->Text) view->Text->SetActive(true);
        if (view->Mx) view->Mx->SetActive(false);
        if (view->Tips) view->Tips->text = Tools::StrAt(kBasketText);
        ShowLoot();
        if (state == 1) {
            CancelInvoke();  // an open panel's counters are not doubled
            InvokeRepeating("ShowTime", 0.0f, 1.0f);
            // The first call waits ten seconds because ShowLoot has just filled the rows, whereas
            // ShowTime starts at once to set the bar.
            InvokeRepeating("ShowP", 10.0f, 10.0f);
        } else {
            SetProgress(1.0f);
            BackToFirstRoom();
        }
    } else if (state == 0) {
        if (view->Text) view->Text->SetActive(false);
        if (view->Mx) view->Mx->SetActive(true);
        if (view->Tips) view->Tips->text = Tools::StrAt(kChooseText);
        ShowChoices();
        if (view->Ep) {
            view->Ep->color = kWhite;
            view->Ep->text = Tools::StrAt(kStartText);
        }
        BackToFirstRoom();
    }
}

void PedlarPanelCtrl::ShowLoot() {
    PedlarPanelView* view = View();
    if (!view) return;
    for (const ::MailData& find : Hub().playerdata->maildata) {
        const ::Prop& item = eng::At(DataManager::_Instance->prop, find.Id, "Prop");
        // A null row means the template or the parent is missing, which holds for every further
        // find too, so the loop ends.
        eng::Object* row = PedlarPanelView::AddRow(view->PropItem, view->Maox.get());
        if (!row) return;
        if (auto* icon = row->FindComponent<eng::Image>("Icon"))
            icon->sprite = Tools::ToIcon(item.IconId);
        SetText(row, "Quantity", std::to_string(find.state));
        SetText(row, "Name", Tools::StrAt(item.NameTX));
    }
}

void PedlarPanelCtrl::ShowChoices() {
    PedlarPanelView* view = View();
    if (!view) return;
    for (int i = 0; i < kTrips; ++i) {
        const ::Pedlar& trip = Trip(i);
        eng::Object* row = PedlarPanelView::AddRow(view->PedlarItem, view->Content.get());
        if (!row) return;
        if (auto* icon = row->FindComponent<eng::Image>("Prop"))
            icon->sprite = Tools::ToIcon(trip.NpcId);
        SetText(row, "Name", Tools::StrAt(trip.Type));
        SetText(row, "Price", std::to_string(trip.APropId) + Tools::StrAt(kEnergyWord));
        // The row carries its trip position, which its tap passes to Xuanze and RefItem compares.
        if (auto* item = row->GetComponent<PedlarItem>()) item->str = i;
    }
}

void PedlarPanelCtrl::BackToFirstRoom() {
    ::Archive& record = Hub().PlayerRecord();
    // At 0 the view is left where it is, so Tomap and the HUD update run only when there is a room
    // to come back from.
    if (record.ShortcutAGrid == 0) return;
    record.ShortcutAGrid = 0;
    Tomap();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->ShowMn();
}

void PedlarPanelCtrl::Tomap() {
    const ::MapReB& room = eng::At(DataManager::_Instance->mapreb, 0, "MapReB");
    if (eng::Object* rig = Hub().MGC.get())
        rig->SetPosition({room.PositionX, room.PositionY, room.PositionZ});
}

// --- choosing and starting

void PedlarPanelCtrl::Xuanze(int y) {
    Mx = y;
    RefItem(y);
    PedlarPanelView* view = View();
    if (!view || !view->Ep) return;
    const int price = Trip(y).APropId;
    view->Ep->text = std::to_string(price);
    // Red warns that the energy is below the price; exactly the price is enough and stays white,
    // matching the test in EpBtn.
    view->Ep->color = Hub().PlayerRecord().PlayerPower < price ? kRed : kWhite;
}

void PedlarPanelCtrl::RefItem(int id) {
    PedlarPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& row : view->Content->children()) {
        auto* item = row->GetComponent<PedlarItem>();
        // The chosen row is left alone because PedlarItem has already shown its mark before
        // calling Xuanze.
        if (!item || item->str == id) continue;
        if (eng::Object* mark = row->Find("Image")) mark->SetActive(false);
    }
}

void PedlarPanelCtrl::EpBtn() {
    if (Mx < 0) return Toast(kChooseText);
    const ::Pedlar& trip = Trip(Mx);
    UiManager& hub = Hub();
    ::Archive& record = hub.PlayerRecord();
    // Both refusals come before the first change, so a refused start costs nothing and leaves the
    // panel open.
    if (record.PlayerPower < trip.APropId) return Toast(kNoEnergyText);
    BackToFirstRoom();
    // The HUD takes the energy when there is one; without it the record is lowered directly and
    // held at 0 or above.
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub())
        hud->AbbEpN(trip.APropId);
    else
        record.PlayerPower = std::max(0, record.PlayerPower - trip.APropId);
    // Stored one higher so that 0 can mean no trip: position 2 is kept as 3, and ShowTime
    // subtracts 1 to find the row again.
    record.Food = Mx + 1;
    record.Ore = 0;
    hub.TuanOK = 1;
    // A companion whose Mx is already set keeps its present values and is not started again.
    if (MrNpc* companion = MrNpc::OfHub(); companion && !companion->Mx) {
        companion->Op = 0;
        companion->Tp = trip.AGold;
        companion->Mx = true;
        // First loot row of the trip: position 2 gives 2 * 5 = 10.
        companion->Type = Mx * kLootRowsPerTrip;
        companion->Maox();
    }
    Back();
}

// --- progress

void PedlarPanelCtrl::SetProgress(float value) {
    if (PedlarPanelView* view = View(); view && view->Jd) view->Jd->SetValue(value);
}

void PedlarPanelCtrl::ShowTime() {
    UiManager& hub = Hub();
    // Reached on the tick after the trip counts as back. It ends both repeating calls, then runs
    // ShowP once more so finds made since its last turn still appear.
    if (hub.TuanOK != 1) {
        SetProgress(1.0f);
        CancelInvoke();
        ShowP();
        return;
    }
    ::Archive& record = hub.PlayerRecord();
    // Without a trip on record the next line would ask for position -1.
    if (record.Food <= 0) return;
    const ::Pedlar& trip = Trip(record.Food - 1);
    if (record.Ore < trip.APropNum) {
        // With APropNum 5, an Ore of 4 shows 0.8 and an Ore of 5 takes the other branch. Ore
        // counts up from 0, so APropNum is above 0 here and the division is defined.
        SetProgress(static_cast<float>(record.Ore) / static_cast<float>(trip.APropNum));
    } else {
        // Counted as back although the walk may go on; later finds still go into the basket.
        SetProgress(1.0f);
        hub.TuanOK = 2;
    }
}

void PedlarPanelCtrl::ShowP() {
    PedlarPanelView* view = View();
    // ShowLoot adds one row per basket entry, so equal counts mean that no entry has been added
    // and the rows can stay.
    if (!view || LiveRows(view->Maox.get()) == Hub().playerdata->maildata.size()) return;
    DestroyRows(view->Maox.get());
    ShowLoot();
}

// --- collecting

void PedlarPanelCtrl::Collect(int times) {
    UiManager& hub = Hub();
    if (hub.TuanOK != 2) return Toast(kNotBackText);
    std::vector<::MailData>& basket = hub.playerdata->maildata;
    for (::MailData& find : basket) {
        // Only entries with orderNum 1 are handed out, each for its state times the factor: 3
        // becomes 30 with the video. The clear below empties the whole basket either way.
        if (find.orderNum != 1) continue;
        // Through the pack's gain: what fits is added and announced as added, the rest is told.
        Tools::PlayerGatherTWO(find.Id, find.state * times);
        find.orderNum = 0;
    }
    basket.clear();
    eng::Log::Debug(std::to_string(basket.size()));
    ::Archive& record = hub.PlayerRecord();
    // Food, Ore and TuanOK are reset together; a leftover Ore would count towards progress.
    record.Food = 0;
    record.Ore = 0;
    hub.TuanOK = 0;
    if (MrNpc* companion = MrNpc::OfHub()) companion->EndTrip();
    Back();
}

void PedlarPanelCtrl::PrBtn() {
    Collect(1);
}

void PedlarPanelCtrl::AdPr() {
    Collect(kVideoTimes);
}

void PedlarPanelCtrl::ADgo() {
    // Checked before the video is offered, so nobody watches one for a trip still running; Collect
    // checks again when the reward arrives.
    if (Hub().TuanOK != 2) return Toast(kNotBackText);
    // The reward may come after this panel is gone, so the callback holds a Ref and tests it
    // before use.
    eng::Ref<PedlarPanelCtrl> self(this);
    Tools::OfferRewardedVideo(AdRewardKind::TripLoot, [self] {
        if (self) self->AdPr();
    });
}

void PedlarPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

// --- closing

void PedlarPanelCtrl::Omit() {
    if (PedlarPanelView* view = View()) {
        DestroyRows(view->Content.get());
        DestroyRows(view->Maox.get());
    }
}

void PedlarPanelCtrl::Back() {
    UiManager& hub = Hub();
    hub.OptForObject = nullptr;
    Omit();
    // Stops ShowTime and ShowP; Refresh starts them again if the trip is still running.
    CancelInvoke();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->MxTips();
    gameObject()->SetActive(false);
}
