/*
 * Fills the profile's widgets from the slot's save data and the tables. Refresh clears the badge
 * wall, adds a badge per AcctonProp entry and turns the number of well-stocked entries into a
 * title. RefreshF and RefreshItem serve the friend part separately: the first writes the detail of
 * the id it is given, the second marks the row matching FriendID, and neither changes FriendID.
 * The widgets are reached through the manager's view, and nothing is drawn without it.
 */
#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/FavorabilityPanel/FriendItem.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "home/AccoutDesPanel/AccoutDesPanelView.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/GatherPanel/GatherPanelManager.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(AccoutDesPanelCtrl)

namespace {

// The least count of each badge, from "Xkxa" up.
constexpr int64_t kBadgeFloors[AccoutDesPanelView::kBadges] = {0, 50, 200, 500, 1000, 10000, 49999};
constexpr int kFirstTitleBadge = 2;  // from 200 held

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

int AccoutDesPanelCtrl::BadgeFor(int64_t quantity) {
    int badge = 0;
    // The floors rise, so the last one met wins: 199 gives badge 1, 200 gives badge 2, and
    // anything below 50, negatives included, stays at 0.
    for (int k = 1; k < AccoutDesPanelView::kBadges; ++k)
        if (quantity >= kBadgeFloors[k]) badge = k;
    return badge;
}

bool AccoutDesPanelCtrl::CountsTowardTitle(int64_t quantity) {
    return BadgeFor(quantity) >= kFirstTitleBadge;
}

void AccoutDesPanelCtrl::Init() {
    AccoutDesPanelmanager = GetComponent<AccoutDesPanelManager>();
    FriendID = 1;
}

AccoutDesPanelView* AccoutDesPanelCtrl::View() const {
    return AccoutDesPanelmanager ? AccoutDesPanelmanager->AccoutDesPanelview.get() : nullptr;
}

void AccoutDesPanelCtrl::Refresh() {
    // Clearing comes first, since AddBadges only appends and a second call would double the wall.
    Clx();
    ShowTitle(AddBadges());
}

int AccoutDesPanelCtrl::AddBadges() {
    AccoutDesPanelView* view = View();
    UiManager* hub = UiManager::_Instance.get();
    // Without a save slot this throws, while a missing view only leaves the badges out and the
    // count is still made.
    if (!hub || !hub->playerdata) throw std::logic_error("profile: no slot in play");
    eng::Engine& engine = eng::Engine::Current();
    int count = 0;
    for (const ::AcctonProp& entry : hub->playerdata->AcctonProp) {
        const int badge = BadgeFor(entry.Quantity);
        if (badge >= kFirstTitleBadge) ++count;
        if (view && view->Xh && view->Xx[badge])
            view->Xx[badge]->Instantiate(engine.scene(), engine.resources(), view->Xh.get());
    }
    return count;
}

void AccoutDesPanelCtrl::ShowTitle(int count) {
    AccoutDesPanelView* view = View();
    if (!view) return;
    if (count >= kTitleKinds) {
        SetText(view->Hao.get(), Tools::StrAt(kLastTitleText));
        if (view->Tj) view->Tj->gameObject()->SetActive(false);
        return;
    }
    // The first row whose MaxLv is above count wins, so the rows have to be in rising MaxLv order.
    // With limits of 5 and 10, a count of 5 takes the second row and shows "[ 5 / 10 ]".
    for (const ::Letter& rank : DataManager::_Instance->letter) {
        if (count >= rank.MaxLv) continue;
        SetText(view->Hao.get(), Tools::StrAt(rank.MinLe));
        SetText(view->Tj.get(),
                "[ " + std::to_string(count) + " / " + std::to_string(rank.MaxLv) + " ]");
        return;
    }
}

void AccoutDesPanelCtrl::Clx() {
    AccoutDesPanelView* view = View();
    if (!view || !view->Xh) return;
    for (const auto& badge : view->Xh->children()) eng::Destroy(badge.get());
}

void AccoutDesPanelCtrl::Back() {
    FriendID = 1;
    // The panel is only hidden, not destroyed, so the badges removed here have to be rebuilt by
    // Refresh on the next opening.
    Clx();
    gameObject()->SetActive(false);
}

void AccoutDesPanelCtrl::RefreshF(int fid) {
    AccoutDesPanelView* view = View();
    if (!view) return;
    // Blanked first because the returns below can stop early: a friend with no saved data shows
    // just the name, not the previous friend's figures.
    SetText(view->Fname.get(), "");
    SetText(view->Fexp.get(), "");
    SetText(view->Fxin.get(), "");
    SetText(view->Fguan.get(), "");
    const DataManager& tables = *DataManager::_Instance;
    if (const ::Friend* f = Rows::FindById(tables.friend_, fid))
        SetText(view->Fname.get(), Tools::StrHin(f->NpcName));
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    const ::FriendData* data = Rows::FindById(hub->playerdata->Frienddata, fid);
    if (!data) return;
    // The level row of this friend: a table shared by friends would otherwise name another's.
    const ::FriendShip* level = nullptr;
    for (const ::FriendShip& row : tables.friendship)
        if (row.FriendId == fid && row.Lv == data->Lv) {
            level = &row;
            break;
        }
    if (!level) return;
    SetText(view->Fexp.get(), Tools::StrHin(kFavourText) + std::to_string(data->Exp) + " / " +
                                  std::to_string(level->MaxExp));
    SetText(view->Fguan.get(), Tools::StrHin(kLevelText) + Tools::StrHin(level->LvName));
    SetText(view->Fxin.get(), Tools::StrHin(kLineText) + Tools::StrHin(kLineEnd));
}

void AccoutDesPanelCtrl::RefreshItem() {
    AccoutDesPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& row : view->Content->children()) {
        eng::Object* mark = row->Find("Image");
        const FriendItem* item = row->GetComponent<FriendItem>();
        // Rows that don't match are switched off too, so the previous choice loses its mark.
        if (mark) mark->SetActive(item && item->FID == FriendID);
    }
}

void AccoutDesPanelCtrl::Head() {
    if (UiManager::_Instance) UiManager::_Instance->InitHeadPanel();
}

void AccoutDesPanelCtrl::NameRename() {
    if (UiManager::_Instance) UiManager::_Instance->InitRenamePanel();
}

void AccoutDesPanelCtrl::Particulars(int str) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    // Opened before its manager is read, so a panel made by this very call is also set to the kind
    // str.
    hub->InitGatherPanel();
    if (hub->GatherPanelManager && hub->GatherPanelManager->GatherPanelctrl)
        hub->GatherPanelManager->GatherPanelctrl->Refresh(str);
}
