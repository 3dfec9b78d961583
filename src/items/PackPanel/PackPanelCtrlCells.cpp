// The pack's cell layer: selecting a cell, using its item, the tidy and the quick slots. The
// pack's cells are its page rows; the pet pack has no cells in this panel.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "items/ItemTools.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelItem.h"
#include "items/PackPanel/PackPanelView.h"
#include "items/SlotStacks.h"
#include "items/SlotTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/GridItem.h"
#include "shell/PropShowPanel/PropShowPanelCtrl.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

// These numbers are shared by Type, by PackPanelItem::Their and by GridItem::Type, so they must
// agree with the item's own constants.
constexpr int kPack = 1;
constexpr int kPetPack = 3;

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("pack: no hub in the scene");
    return *UiManager::_Instance;
}

// Does nothing while the info panel or its controller has not been made.
void HideItemInfo() {
    UiManager& hub = Hub();
    if (hub.PropShowPanelManager && hub.PropShowPanelManager->PropShowPanelctrl)
        hub.PropShowPanelManager->PropShowPanelctrl->Back();
}

MainPanelCtrl* Hud() {
    UiManager& hub = Hub();
    return hub.MainPanelManager ? hub.MainPanelManager->MainPanelctrl.get() : nullptr;
}

// The first Prop row of that Id; nullptr when there is none.
const ::Prop* PropRow(int id) {
    // Searches by Id, so it also works where an item's id is not its table position.
    for (const ::Prop& row : DataManager::_Instance->prop)
        if (row.Id == id) return &row;
    return nullptr;
}

void DiscardCell(PackPanelItem* item) {
    if (!item) return;
    // Hidden first because the object stays a child until the end of the frame, and CellItem must
    // not find it again before then.
    item->gameObject()->SetActive(false);
    eng::Destroy(item->gameObject());
}

}  // namespace

int PackPanelCtrl::CellCount(int type) const {
    // Any other type has no cells, so loops over it do not run.
    return type == kPack ? NowPackNum : type == kPetPack ? NowPetNum : 0;
}

// Finds the live item object of a cell by searching the scene, with no cache to keep in step. A
// pet item is a child of its numbered cell; a pack item is a row whose Num matches. Empty cells
// and positions on other pages give nullptr, so callers must test the result.
PackPanelItem* PackPanelCtrl::CellItem(int type, int index) const {
    PackPanelView* view = View();
    if (!view || index < 0) return nullptr;
    if (type == kPetPack) {
        eng::Object* cell = PetCell(index);
        if (!cell) return nullptr;
        for (const auto& child : cell->children())
            if (child->activeSelf() && !child->destroyPending())
                if (auto* item = child->GetComponent<PackPanelItem>()) return item;
        return nullptr;
    }
    if (type != kPack || !view->Content) return nullptr;
    // A page row is the cell of the item at its pack position.
    for (const auto& child : view->Content->children()) {
        // Rows discarded in this frame are still children but inactive, and a new row may have the
        // same Num.
        if (!child->activeSelf()) continue;
        auto* item = child->GetComponent<PackPanelItem>();
        if (item && item->Num == index) return item;
    }
    return nullptr;
}

void PackPanelCtrl::HideHighlights(int type) {
    for (int i = 0; i < CellCount(type); ++i)
        if (PackPanelItem* item = CellItem(type, i)) item->ShowHighlight(false);
}

// A tap on cell 7 darkens the other cells, lights this one, sets Xuan to 8 and shows its info. A
// second tap finds the highlight on, turns it off, sets Xuan to 0 and hides the info. If the cell
// holds no item, Xuan stays as it was.
void PackPanelCtrl::Toggle(int type, int index) {
    for (int i = 0; i < CellCount(type); ++i) {
        PackPanelItem* item = CellItem(type, i);
        if (!item) continue;
        if (i != index) {
            item->ShowHighlight(false);
            continue;
        }
        eng::Object* highlight = item->Highlight();
        if (highlight && highlight->activeSelf()) {
            highlight->SetActive(false);
            Xuan = 0;
            HideItemInfo();
        } else {
            item->ShowHighlight(true);
            Xuan = index + 1;
            Tools::ShowProp(item->str);
        }
    }
}

void PackPanelCtrl::ExpurgatePlayer(int index) {
    // Type must name the pack of the tapped item before this call; PackPanelItem::OnChick sets it.
    // At most one of the two packs keeps a highlight, since Xuan can point into only one.
    if (Type == kPack) {
        Toggle(kPack, index);
        if (Hub().PlayerRecord().Pet > 0) HideHighlights(kPetPack);
    } else if (Type == kPetPack) {
        Toggle(kPetPack, index);
        HideHighlights(kPack);
    }
}

void PackPanelCtrl::PackDeselect() {
    // Xuan counts from 1 and cells from 0, hence the minus one. Type is left alone.
    if (Xuan > 0 && (Type == kPack || Type == kPetPack))
        if (PackPanelItem* item = CellItem(Type, Xuan - 1)) item->ShowHighlight(false);
    Xuan = 0;
    HideItemInfo();
}

void PackPanelCtrl::Use() {
    if (Xuan <= 0) return;
    // Both are copied because RefreshTwo zeroes the members.
    const int type = Type;
    const int selected = Xuan;
    // A type that is neither pack keeps -1, so nothing counts as used up.
    int result = -1;
    if (type == kPack)
        result = Tools::PlayerUse(Xuan, NowPackNum);
    else if (type == kPetPack)
        result = Tools::PlayerPetUse(Xuan, NowPetNum);
    // Zero means that the stack is gone: its cell and selection go with it, and the info is
    // closed.
    if (result == 0) {
        DiscardCell(CellItem(type, Xuan - 1));
        Xuan = 0;
        Type = 0;
        HideItemInfo();
    }
    Cancel();
    RefreshTwo();
    // The redraw drops every selection; a stack that is left stays selected, so it can be used
    // again, and its info stays up.
    if (result != 0 && (type == kPack || type == kPetPack)) {
        // The lookup runs on the new rows. If the cell is no longer drawn, the selection stays
        // empty.
        if (PackPanelItem* item = CellItem(type, selected - 1)) {
            Type = type;
            Xuan = selected;
            item->ShowHighlight(true);
        }
    }
}

// Takes away the drawn cells but leaves Xuan and Type, which the RefreshTwo that follows clears.
void PackPanelCtrl::Cancel() {
    PackPanelView* view = View();
    if (view && view->PackImage) view->PackImage->SetActive(false);
    // Covers positions 0 to 119. Rows the last page shows beyond these are removed by ShanChu in
    // the redraw.
    for (int i = 0; i < NowPackNum; ++i) DiscardCell(CellItem(kPack, i));
    if (Hub().PlayerRecord().Petgrid > 0)
        for (int i = 0; i < NowPetNum; ++i) DiscardCell(CellItem(kPetPack, i));
}

void PackPanelCtrl::Tidy() {
    if (Xuan > 0) {
        HideItemInfo();
        Xuan = 0;
    }
    UiManager& hub = Hub();
    if (!hub.playerdata) throw std::logic_error("pack: no slot in play");
    std::vector<::AcctonProp>& records = hub.playerdata->AcctonProp;
    const int extra = hub.PlayerRecord().MaxPile;
    // Merge later stacks of an item into the first that has room. A stack emptied this way keeps
    // its record: the pack holds one record per item and never loses one.
    for (size_t j = 0; j < records.size(); ++j) {
        const ::Prop* row = PropRow(records[j].Id);
        // With MaxQTY 20 and MaxPile 5 a stack holds up to 25. An id without a Prop row gets cap
        // 0, so a record of zero or more is skipped by the next test and nothing is poured into
        // it.
        const int cap = row ? row->MaxQTY + extra : 0;
        if (records[j].Quantity >= cap) continue;
        SlotStacks::PourLaterInto(records, j, cap);
    }
    SlotStacks::NumberById(records);
    // The records may have changed on any page, so the cells are dropped and drawn again from the
    // data.
    Cancel();
    RefreshTwo();
}

void PackPanelCtrl::Shortcut(int which) {
    ::Archive& record = Hub().PlayerRecord();
    // 1 clears slot A and any other value clears slot B.
    if (which == 1) {
        record.ShortcutA = 0;
        record.ShortcutAGrid = 0;
    } else {
        record.ShortcutB = 0;
        record.ShortcutBGrid = 0;
    }
    // An item reads the quick slots once, in Start. Only new objects lose the tint and can be
    // dragged again, hence the redraw.
    Cancel();
    RefreshTwo();
    if (MainPanelCtrl* hud = Hud()) hud->MainPropIcon();
}

// --- the pet pack's cells

eng::Object* PackPanelCtrl::PetCell(int index) const {
    PackPanelView* view = View();
    if (!view || !view->Pet_Prop || index < 0) return nullptr;
    // After a redraw, the old cells keep the same names until the end of the frame. The
    // destroyPending test is what tells the new Grid0 from the old one.
    const std::string name = "Grid" + std::to_string(index);
    for (const auto& child : view->Pet_Prop->children())
        if (!child->destroyPending() && child->name() == name) return child.get();
    return nullptr;
}

// A cell counts as free when it exists and holds no live item object, so the answer follows what
// is drawn, not the records.
int PackPanelCtrl::FreePetCell() const {
    for (int i = 0; i < NowPetNum; ++i)
        if (PetCell(i) && !CellItem(kPetPack, i)) return i;
    return -1;
}

// Rebuilds the pet pack from the slot: first the empty cells, named by index, then the stacks,
// each put into the cell its Number points to. The cells must all exist before the stacks are
// placed, because PetCell finds them by name.
void PackPanelCtrl::DrawPetCells() {
    PackPanelView* view = View();
    if (!view || !view->Pet_Prop) return;
    for (const auto& child : view->Pet_Prop->children()) {
        child->SetActive(false);
        eng::Destroy(child.get());
    }
    const int slots = Hub().PlayerRecord().Petgrid;
    // A negative slot count is treated as none, and the whole grid is then hidden.
    NowPetNum = std::max(slots, 0);
    view->Pet_Prop->SetActive(NowPetNum > 0);
    if (NowPetNum == 0 || !view->Grid || !view->PackPanelItem) return;
    eng::Engine& engine = eng::Engine::Current();
    for (int i = 0; i < NowPetNum; ++i) {
        eng::Object* cell =
            view->Grid->Instantiate(engine.scene(), engine.resources(), view->Pet_Prop.get());
        if (!cell) return;
        cell->SetName("Grid" + std::to_string(i));
        cell->SetTag("Grid");
        GridItem* grid = cell->GetComponent<GridItem>();
        if (!grid) grid = cell->AddComponent<GridItem>();
        // A drop on an empty cell reads this Id as its destination.
        grid->Id = i;
        grid->Type = kPetPack;
    }
    for (const ::PetGrid& stack : Hub().playerdata->petGrid) {
        // Number counts from 1: stack 1 goes into Grid0. A Number of 0 asks for cell -1, which
        // PetCell answers with nullptr.
        eng::Object* cell = PetCell(stack.Number - 1);
        if (!cell) continue;  // a stack without a cell stays where it is
        eng::Object* go =
            view->PackPanelItem->Instantiate(engine.scene(), engine.resources(), cell);
        if (!go) return;
        go->SetTag("PetItem");
        // The template is also used for the pack's rows; here it has to fill its cell.
        if (auto* rect = go->GetComponent<eng::RectTransform>()) rect->Stretch();
        if (eng::Object* name = go->Find("Name")) name->SetActive(false);
        if (auto* text = go->FindComponent<eng::Text>("Quantity"))
            text->text = std::to_string(stack.Quantity);
        if (auto* icon = go->FindComponent<eng::Image>("Icon")) {
            const ::Prop* row = PropRow(stack.Id);
            if (row) icon->sprite = Tools::ToIcon(row->IconId);
        }
        if (auto* item = go->GetComponent<PackPanelItem>()) {
            item->str = stack.Id;
            // The reverse step, Num + 1, gives the stack's Number again, which the moves out of
            // the pet pack expect.
            item->Num = stack.Number - 1;
            item->Their = kPetPack;
            item->ShowHighlight(false);
        }
    }
}

// --- delete and split

void PackPanelCtrl::CancelBtn() {
    if (Xuan > 0 && (Type == kPetPack || Type == kPack)) {
        // The object is taken away while Xuan still points to it; the data call then gets the same
        // selection, counted from 1.
        DiscardCell(CellItem(Type, Xuan - 1));
        Type == kPetPack ? Tools::CancelPetPlayer(Xuan) : Tools::CancelPlayer(Xuan);
        HideItemInfo();
        Xuan = 0;
    }
    // The redraw runs even when nothing was selected.
    Cancel();
    RefreshTwo();
    if (MainPanelCtrl* hud = Hud()) hud->Refresh();
}

void PackPanelCtrl::Resolution() {
    if (Xuan == 0) return;
    const int type = Type;
    // The redraw clears Xuan, so the selected cell is remembered for the end of the method.
    const int selected = Xuan;
    if (type == kPack) {
        Tools::ResolutionPlayer(Xuan, 0);  // one record per item: nothing to split off
        Cancel();
        RefreshTwo();
        if (Tools::PackFullMax())
            if (MainPanelCtrl* hud = Hud()) hud->PackFull();
    } else if (type == kPetPack) {
        const int free = FreePetCell();
        // Both tests are needed. With 4 cells and 4 stacks, one of which has Number 9, a cell
        // looks free because that stack is not drawn, yet there is no room for a fifth. The return
        // comes before any redraw, so the selection stays.
        if (free < 0 || static_cast<int>(Hub().playerdata->petGrid.size()) >= NowPetNum) return;
        // The stack is given counted from 1, the free cell from 0.
        Tools::ResolutionPet(Xuan, free);
        Cancel();
        RefreshTwo();
    } else {
        return;
    }
    // The redraw drops the selection; the split stack stays selected.
    if (PackPanelItem* item = CellItem(type, selected - 1)) {
        Type = type;
        Xuan = selected;
        item->ShowHighlight(true);
    }
}
