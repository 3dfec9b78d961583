/*
 * Draws the slots of one storage box as cells, puts its stacks into them and tracks which stack is
 * selected. OpenBeside stores the building id in str, then Refresh builds the cells and RefreshTwo
 * fills them; that order matters because a stack is drawn only into an existing cell. The box
 * record is looked up from str each time it is needed, so no pointer to it is kept between calls.
 * Slot numbers in the records and in Xuan count from 1, while cell names, GridItem ids and
 * PackPanelItem::Num count from 0.
 */
#include "items/BoxPanel/BoxPanelCtrl.h"

#include <string>

#include "items/BoxPanel/BoxPanelManager.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "shell/GridItem.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelItem.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/SlotTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(BoxPanelCtrl)

namespace {

constexpr int kBoxGrid = 2;  // GridItem::Type of a box cell
constexpr int kInBox = 2;    // PackPanelItem::Their of a box stack

// Destroyed objects stay children until the end of the frame: hidden at once, they no longer
// count as cells or items.
void Discard(eng::Object* object) {
    if (!object) return;
    object->SetActive(false);
    eng::Destroy(object);
}

// Pairs with Discard: an object it has hidden and marked for destruction fails this test at once,
// although it is still a child of its parent.
bool Live(const eng::Object& o) {
    return !o.destroyPending() && o.activeSelf();
}

// A missing path is skipped silently, so a template without one of the texts still works.
void SetChildText(eng::Object& parent, const char* path, const std::string& value) {
    if (auto* text = parent.FindComponent<eng::Text>(path)) text->text = value;
}

// Searches by the row's Id rather than using the id as a list position; callers must handle
// nullptr for an unknown item.
const ::Prop* PropRow(int id) {
    for (const ::Prop& row : DataManager::_Instance->prop)
        if (row.Id == id) return &row;
    return nullptr;
}

// The row look of an item object fitted into a square cell: the icon in the middle, the count
// along the bottom, no name.
void FitToCell(eng::Object& item) {
    if (auto* rect = item.GetComponent<eng::RectTransform>()) rect->Stretch();
    if (eng::Object* icon = item.Find("Icon"))
        if (auto* rect = icon->GetComponent<eng::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->anchoredPosition = {0, 8};
            rect->sizeDelta = {60, 60};
        }
    if (eng::Object* count = item.Find("Quantity"))
        if (auto* rect = count->GetComponent<eng::RectTransform>()) {
            // The anchors span the full width of the bottom edge, so the zero width in sizeDelta
            // means as wide as the cell. The offset 14 is half the height 28, which with a centred
            // pivot sets the strip flush on the edge.
            rect->SetAnchors({0, 0}, {1, 0});
            rect->anchoredPosition = {0, 14};
            rect->sizeDelta = {0, 28};
        }
    if (eng::Object* name = item.Find("Name")) name->SetActive(false);
}

}  // namespace

// Returns nullptr while the manager or its view is not linked; the callers test for that.
BoxPanelView* BoxPanelCtrl::View() const {
    return BoxPanelmanager ? BoxPanelmanager->BoxPanelview.get() : nullptr;
}

bool BoxPanelCtrl::OpenBeside(int buildingId) {
    UiManager* hub = UiManager::_Instance.get();
    // The box is resolved before any panel is opened, so a target that is not this box leaves the
    // screen unchanged.
    if (!hub || !Tools::OpenBox(buildingId)) return false;
    hub->InitPackPanel();
    if (hub->PackPanelManager && hub->PackPanelManager->PackPanelctrl)
        hub->PackPanelManager->PackPanelctrl->RefreshTwo();
    hub->PackOpen = true;
    hub->InitBoxPanel();  // after the pack, so it stands in front of it
    BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub();
    if (!box) return false;
    // Must be set before the two refreshes, as both find the box record through it.
    box->str = buildingId;
    box->Refresh();
    box->RefreshTwo();
    hub->BoxOpen = true;
    return true;
}

eng::Object* BoxPanelCtrl::Cell(int index) const {
    BoxPanelView* view = View();
    if (!view || !view->Content || index < 0) return nullptr;
    const std::string name = "Grid" + std::to_string(index);
    // After a rebuild the old cells are still children under the same names until the frame ends.
    // Skipping those marked for destruction makes "Grid0" mean the new cell.
    for (const auto& child : view->Content->children())
        if (!child->destroyPending() && child->name() == name) return child.get();
    return nullptr;
}

PackPanelItem* BoxPanelCtrl::CellItem(int index) const {
    eng::Object* cell = Cell(index);
    if (!cell) return nullptr;
    for (const auto& child : cell->children())
        if (Live(*child))
            if (auto* item = child->GetComponent<PackPanelItem>()) return item;
    return nullptr;
}

// Tests that the cell exists as well as that it is empty, because NowBoxNum can exceed the cells
// made when instantiating one fails.
int BoxPanelCtrl::FreeCell() const {
    for (int i = 0; i < NowBoxNum; ++i)
        if (Cell(i) && !CellItem(i)) return i;
    return -1;
}

void BoxPanelCtrl::omit() {
    BoxPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) Discard(child.get());
}

// Removes the stacks but keeps the cells. The loop ends because Discard hides each item, so
// CellItem passes over it on the next turn and finally returns nullptr; this also clears a cell
// that holds several items.
void BoxPanelCtrl::OmitTwo() {
    for (int i = 0; i < NowBoxNum; ++i)
        while (PackPanelItem* item = CellItem(i)) Discard(item->gameObject());
    if (BoxPanelView* view = View(); view && view->BoxImage) view->BoxImage->SetActive(false);
}

void BoxPanelCtrl::Refresh() {
    omit();
    // Reset before the early return, so a box that cannot be resolved leaves a count of zero to
    // match the removed cells.
    NowBoxNum = 0;
    ::Architecture* box = Tools::OpenBox(str);
    BoxPanelView* view = View();
    if (!box || !view || !view->Grid || !view->Content) return;
    // A negative slot count is a damaged record: no cells, and its stacks are kept.
    NowBoxNum = std::max(box->Grid, 0);
    eng::Engine& engine = eng::Engine::Current();
    for (int j = 0; j < NowBoxNum; ++j) {
        eng::Object* cell =
            view->Grid->Instantiate(engine.scene(), engine.resources(), view->Content.get());
        if (!cell) break;
        cell->SetName("Grid" + std::to_string(j));
        cell->SetTag("Grid");
        GridItem* grid = cell->GetComponent<GridItem>();
        if (!grid) grid = cell->AddComponent<GridItem>();
        grid->Id = j;
        grid->Type = kBoxGrid;
    }
    // Places the new cells right away, after the last one has been added.
    if (auto* layout = view->Content->GetComponent<eng::GridLayoutGroup>()) layout->Layout();
}

// Redraws the stacks from the record into the cells Refresh has made. It can run alone as long as
// the number of slots is unchanged.
void BoxPanelCtrl::RefreshTwo() {
    OmitTwo();
    ::Architecture* box = Tools::OpenBox(str);
    BoxPanelView* view = View();
    if (!box || !view || !view->PackPanelItem) return;
    eng::Engine& engine = eng::Engine::Current();
    // Record slots count from 1: Num 1 goes to "Grid0". A Num of 0 gives index -1, for which Cell
    // returns nullptr, so that stack is skipped.
    for (const ::AcctonProp& record : box->prop) {
        // A stack whose slot has no cell is not drawn; it stays in the box until a tidy.
        eng::Object* cell = Cell(record.Num - 1);
        if (!cell) continue;
        eng::Object* go =
            view->PackPanelItem->Instantiate(engine.scene(), engine.resources(), cell);
        if (!go) break;
        go->SetTag("BoxItem");
        FitToCell(*go);
        if (auto* item = go->GetComponent<PackPanelItem>()) {
            item->str = record.Id;
            item->Num = record.Num - 1;
            item->Their = kInBox;
            item->BuildID = str;
            item->ShowHighlight(false);
        }
        SetChildText(*go, "Quantity", std::to_string(record.Quantity));
        Icon(record, go);
    }
}

void BoxPanelCtrl::Icon(const ::AcctonProp& prop, eng::Object* go) {
    const ::Prop* row = PropRow(prop.Id);
    if (!row || !go) return;
    if (auto* image = go->FindComponent<eng::Image>("Icon"))
        image->sprite = Tools::PlayerAccoutIcon(row->IconId);
}

// Returns the info area to its hint text. The icon is made fully transparent as well as cleared,
// so no blank square is drawn in its place.
void BoxPanelCtrl::ClearInfo() {
    BoxPanelView* view = View();
    if (!view || !view->Show) return;
    eng::Object& info = *view->Show->object();
    if (auto* icon = info.FindComponent<eng::Image>("Icon")) {
        icon->sprite.clear();
        icon->color = {0, 0, 0, 0};
    }
    SetChildText(info, "Name", "");
    SetChildText(info, "Type", "");
    SetChildText(info, "Show", Tools::StrHin(BoxPanelView::kHintText));
}

// Toggles the stack in cell strid and turns off the highlight of every other one, so at most one
// stays lit. Choosing cell 2 sets Xuan to 3; choosing it again finds its highlight shown, sets
// Xuan to 0 and brings back the hint.
void BoxPanelCtrl::ExpurgatePlayer(int strid) {
    for (int i = 0; i < NowBoxNum; ++i) {
        PackPanelItem* item = CellItem(i);
        if (!item) continue;
        if (i != strid) {
            item->ShowHighlight(false);
            continue;
        }
        eng::Object* highlight = item->Highlight();
        const bool shown = highlight && highlight->activeSelf();
        item->ShowHighlight(!shown);
        Xuan = shown ? 0 : strid + 1;
    }
    if (Xuan == 0) return ClearInfo();
    ::Architecture* box = Tools::OpenBox(str);
    BoxPanelView* view = View();
    if (!box || !view || !view->Show) return;
    const ::AcctonProp* record = nullptr;
    // Xuan and the record's Num both count from 1, so they compare without an offset.
    for (const ::AcctonProp& r : box->prop)
        if (r.Num == Xuan) {
            record = &r;
            break;
        }
    const ::Prop* row = record ? PropRow(record->Id) : nullptr;
    if (!row) return;
    eng::Object& info = *view->Show->object();
    if (auto* icon = info.FindComponent<eng::Image>("Icon")) {
        icon->sprite = Tools::PlayerAccoutIcon(row->IconId);
        icon->color = {1, 1, 1, 1};
    }
    SetChildText(info, "Name", Tools::StrHin(row->NameTX));
    SetChildText(info, "Type", Tools::StrHin(row->TipsTX));
    SetChildText(info, "Show", Tools::StrHin(row->ShowTX));
}

// Does nothing when no stack is selected, so it may be called repeatedly. The item object may
// already be gone; the selection and the info are cleared regardless.
void BoxPanelCtrl::BoxDeselect() {
    if (Xuan <= 0) return;
    if (PackPanelItem* item = CellItem(Xuan - 1)) item->ShowHighlight(false);
    Xuan = 0;
    ClearInfo();
}

// The selection is a slot number, not a stack, so it is dropped before the box is rearranged and
// that slot may hold something else. Only the stacks are redrawn; the cells stay.
void BoxPanelCtrl::Tidy() {
    if (Xuan > 0) {
        ClearInfo();
        Xuan = 0;
    }
    if (::Architecture* box = Tools::OpenBox(str)) Tools::TidyBox(*box);
    RefreshTwo();
}

// Lowers BoxOpen before closing the pack, and touches the pack only while PackOpen is set. The
// stacks and cells are removed here, so the next opening has to build them again, which OpenBeside
// does.
void BoxPanelCtrl::Back() {
    UiManager* hub = UiManager::_Instance.get();
    if (hub) hub->BoxOpen = false;
    if (BoxPanelView* view = View(); view && view->BoxImage) view->BoxImage->SetActive(false);
    Xuan = 0;
    OmitTwo();
    omit();
    str = 0;
    if (hub && hub->PackOpen) {
        if (hub->PackPanelManager && hub->PackPanelManager->PackPanelctrl)
            hub->PackPanelManager->PackPanelctrl->Back();
        hub->PackOpen = false;
    }
    gameObject()->SetActive(false);
}
