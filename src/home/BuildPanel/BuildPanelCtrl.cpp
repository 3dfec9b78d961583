/*
 * Fills the building menu from the tables and the player's slot. Refresh rebuilds tabs and rows,
 * RefreshTwo keeps the tabs and replaces the rows, and BuildBtn fills the info card; each first
 * clears what an earlier call made. NowType and NowItemID carry the choice from one call to the
 * next. The view is reached through the manager that Init stores, so nothing is drawn before Init.
 * Closing takes two steps, Back at once and BackTwo after a short delay.
 */
#include "home/BuildPanel/BuildPanelCtrl.h"

#include <algorithm>
#include <string>

#include "home/BuildPanel/BtnItem.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildPanel/BuildPanelView.h"
#include "home/BuildPanel/GoodsItemMove.h"
#include "home/BuildTools.h"
#include "items/ItemTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"

ENG_REGISTER(BuildPanelCtrl)

namespace {

const glm::vec4 kYellow{1, 0.92f, 0.016f, 1}, kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

const DataManager& Tables() {
    return *DataManager::_Instance;
}

::Data& Slot() {
    return *UiManager::_Instance->playerdata;
}

// An id without a counter reads as 0, since counters are created with the first purchase.
template <class Record>
int CountOf(const std::vector<Record>& list, int id) {
    for (const Record& r : list)
        if (r.Id == id) return r.Number;
    return 0;
}

void DestroyChildren(eng::Object* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) eng::Destroy(child.get());
}

// A missing template or parent gives null, on which the callers stop, so an incomplete view shows
// fewer rows instead of failing.
eng::Object* Make(const std::shared_ptr<const eng::Template>& source, eng::Object* parent) {
    if (!source || !parent) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    return source->Instantiate(engine.scene(), engine.resources(), parent);
}

}  // namespace

void BuildPanelCtrl::Init(BuildPanelManager* manager) {
    BuildPanelmanager = manager;
}

BuildPanelView* BuildPanelCtrl::View() const {
    return BuildPanelmanager ? BuildPanelmanager->BuildPanelview.get() : nullptr;
}

// The rows are those of kFirstKind while the tabs are marked by NowType; the two agree on
// reopening because BackTwo sets NowType back to kFirstKind.
void BuildPanelCtrl::Refresh() {
    Eliminate();
    BuildBack();
    MakeTabs();
    MakeRows(kFirstKind);
}

void BuildPanelCtrl::RefreshTwo(int kind) {
    if (BuildPanelView* view = View()) DestroyChildren(view->Content.get());
    PaintTabs();
    MakeRows(kind);
}

void BuildPanelCtrl::Eliminate() {
    BuildPanelView* view = View();
    if (!view) return;
    DestroyChildren(view->BtnContent.get());
    DestroyChildren(view->Content.get());
}

void BuildPanelCtrl::MakeTabs() {
    BuildPanelView* view = View();
    if (!view) return;
    for (const ::itemkind& kind : Tables().itemkind) {
        eng::Object* tab = Make(view->BtnItem, view->BtnContent.get());
        // The other tabs use the same template and parent, so the loop ends at the first failure
        // instead of trying each kind.
        if (!tab) return;
        auto* script = tab->GetComponent<BtnItem>();
        if (!script) script = tab->AddComponent<BtnItem>();
        script->str = kind.Id;
        if (auto* label = tab->FindComponent<eng::Text>("Text"))
            label->text = Tools::StrHin(kind.Name);
        temp = tab;
    }
    PaintTabs();
}

// The highlight is worked out anew from NowType for each tab: with NowType 2, the tab whose str is
// 2 turns yellow and shows its Image, and the others turn white and hide theirs.
void BuildPanelCtrl::PaintTabs() {
    BuildPanelView* view = View();
    if (!view || !view->BtnContent) return;
    for (const auto& tab : view->BtnContent->children()) {
        const auto* script = tab->GetComponent<BtnItem>();
        const bool chosen = script && script->str == NowType;
        if (eng::Object* mark = tab->Find("Image")) mark->SetActive(chosen);
        if (auto* label = tab->FindComponent<eng::Text>("Text"))
            label->color = chosen ? kYellow : kWhite;
    }
}

// BookId 0 means that no blueprint is needed. Otherwise the first entry for the book decides and
// only state 2 counts as learnt; a book the player has no entry for counts as not learnt.
bool BuildPanelCtrl::HasBlueprint(const ::Item& row) {
    if (row.BookId == 0) return true;
    for (const ::AcctonBook& book : Slot().AcctonBook)
        if (book.Id == row.BookId) return book.state == 2;
    return false;
}

// Rows appear in table order, and an item whose blueprint is not learnt is left out altogether.
void BuildPanelCtrl::MakeRows(int kind) {
    for (const ::Item& row : Tables().item)
        if (row.KindId == kind && HasBlueprint(row)) MakeRow(row);
}

void BuildPanelCtrl::MakeRow(const ::Item& row) {
    BuildPanelView* view = View();
    if (!view) return;
    eng::Object* line = Make(view->GoodsItem, view->Content.get());
    if (!line) return;
    temp = line;
    if (auto* name = line->FindComponent<eng::Text>("Name")) name->text = Tools::StrHin(row.NameTX);
    auto* move = line->GetComponent<GoodsItemMove>();
    if (!move) move = line->AddComponent<GoodsItemMove>();
    // The two ids are not interchangeable: str is the object row that gets spawned, ItemId the
    // item row whose quota is counted.
    move->str = row.ObjectId;
    move->ItemId = row.Id;
    move->ItemType = row.Type;
    if (auto* icon = line->FindComponent<eng::Image>("Icon"))
        icon->sprite = Tools::PlayerAccoutIcon(row.IconId);
}

void BuildPanelCtrl::BuildBack() {
    if (BuildPanelView* view = View(); view && view->Build) view->Build->SetActive(false);
}

void BuildPanelCtrl::Expurgate() {
    BuildPanelView* view = View();
    if (!view) return;
    if (view->Build)
        if (auto* name = view->Build->FindComponent<eng::Text>("BuildName")) name->text.clear();
    DestroyChildren(view->materials.get());
}

// Expurgate has to come first because AddMaterial only appends; otherwise the previous item's
// materials would stay on the card.
void BuildPanelCtrl::BuildBtn(int id) {
    Expurgate();
    BuildPanelView* view = View();
    if (!view || !view->Build) return;
    view->Build->SetActive(true);
    const ::Item* row = Rows::FindById(Tables().item, id);
    if (!row) return;
    if (auto* name = view->Build->FindComponent<eng::Text>("BuildName"))
        name->text = Tools::StrHin(row->NameTX);
    if (auto* num = view->Build->FindComponent<eng::Text>("BuildNum"))
        num->text = Tools::StrHin(kRemainingText) + std::to_string(Buildnum(id));
    const std::pair<int, int> needs[] = {
        {row->PropAId, row->PropAQTY}, {row->PropBId, row->PropBQTY},
        {row->PropCId, row->PropCQTY}, {row->PropDId, row->PropDQTY},
        {row->PropEId, row->PropEQTY}, {row->PropFId, row->PropFQTY}};
    for (const auto& [material, count] : needs)
        if (material > 0) AddMaterial(material, count);
}

// Relies on BuildBtn having checked the view.
void BuildPanelCtrl::AddMaterial(int id, int count) {
    BuildPanelView* view = View();
    eng::Object* line = Make(view->Prop, view->materials.get());
    if (!line) return;
    const bool enough = Tools::PlayerPackMackNumber(id, count);
    // The amount shown stops at the amount needed: with 5 needed, a player who has 12 sees 5/5,
    // and one who has 3 sees 3/5 with a grey picture.
    const int shown = enough ? count : Tools::PropNum(id);
    auto* image = line->FindComponent<eng::Image>("Image");
    if (image) {
        image->sprite = Tools::PlayerAccoutIcon(Icon(id));
        image->color = enough ? kWhite : kGrey;
    }
    if (auto* text = line->FindComponent<eng::Text>("Text"))
        text->text = Tools::StrHin(Tools::PropName(id)) + ":" + std::to_string(shown) + "/" +
                     std::to_string(count);
}

// With an item quota of 5 and 2 counted, own is 3; if the item's group has a quota of 4 and 3
// counted, the group leaves 1 and the result is 1. A missing item row, or a missing row for its
// group, gives 0. The counters are the ones that Confirm raises and Remove lowers.
int BuildPanelCtrl::Buildnum(int id) const {
    const ::Item* row = Rows::FindById(Tables().item, id);
    if (!row) return 0;
    const int own = row->Quota - CountOf(Slot().PlayerStorageNumber, id);
    if (row->Type == 0) return own;
    const ::itemtype* group = Rows::FindById(Tables().itemtype, row->Type);
    if (!group) return 0;
    // The card shows what the quota check lets through: the tighter of the two quotas.
    return std::min(own, group->Quota - CountOf(Slot().PlayerTypeStorageNumber, row->Type));
}

int BuildPanelCtrl::Icon(int propId) {
    const ::Prop* row = Rows::FindById(Tables().prop, propId);
    return row ? row->IconId : 0;
}

// BuildBtn does not set NowItemID, so whoever shows another item on the card has to set it too;
// otherwise this method and IsBuyOK redraw the earlier item.
void BuildPanelCtrl::ShowRe() {
    BuildBtn(NowItemID);
}

// The selection is released first, while its object still exists, because the building in
// AtPresentObj, destroyed below, can be the selected one.
void BuildPanelCtrl::Back() {
    UiManager& hub = *UiManager::_Instance;
    Tools::ReleaseSelection(true);
    BtnFalse();
    Tools::ScriptedCamera(false);
    if (hub.AtPresentObj) Tools::DestroyRoot(hub.AtPresentObj.get());
    hub.AtPresentObj = nullptr;
    // The panel stays active and isBuild stays set for another 0.1 seconds, until BackTwo runs.
    Invoke("BackTwo", kCloseDelay);
}

void BuildPanelCtrl::BackTwo() {
    NowType = kFirstKind;
    gameObject()->SetActive(false);
    UiManager& hub = *UiManager::_Instance;
    // Cleared before InitMainPanel, so that whatever runs there already finds build mode ended.
    hub.isBuild = false;
    hub.InitMainPanel();
    Tools::FigureColliders(true);
    // Drops a further call that a second tap on close within the delay could have queued.
    CancelInvoke("BackTwo");
}
