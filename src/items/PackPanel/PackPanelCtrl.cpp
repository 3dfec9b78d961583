/*
 * Draws the pack one page at a time and handles its page buttons, its closing and the growth of
 * its capacity. RefreshTwo drops the old rows and the selection, builds a row for each record on
 * the page with a count above zero, and ends with the pet cells. A record's position is also its
 * row in the Prop table and its cell index, so the draw relies on the records standing in table
 * order. Adkf offers a video, whose reward runs Kf.
 */
#include "items/PackPanel/PackPanelCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "home/VideoTools.h"
#include "items/PackPanel/PackPanelItem.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PackPanelCtrl)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("pack: no hub in the scene");
    return *UiManager::_Instance;
}

::Data& Slot() {
    UiManager& hub = Hub();
    if (!hub.playerdata) throw std::logic_error("pack: no slot in play");
    return *hub.playerdata;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetChildText(eng::Object& row, const char* path, const std::string& value) {
    SetText(row.FindComponent<eng::Text>(path), value);
}

// Destroyed objects stay children until the end of the frame: hidden at once, they no longer
// count as cells or rows.
void Discard(eng::Object* object) {
    if (!object) return;
    object->SetActive(false);
    eng::Destroy(object);
}

}  // namespace

void PackPanelCtrl::Init() {
    PackPanelmanager = GetComponent<PackPanelManager>();
    // The page rows are the cells, so the pack's grid is every position a page can show.
    NowPackNum = kCells;
}

// Gives nullptr until Init has found the manager and the manager has its view, so callers test the
// result.
PackPanelView* PackPanelCtrl::View() const {
    return PackPanelmanager ? PackPanelmanager->PackPanelview.get() : nullptr;
}

void PackPanelCtrl::RefreshTwo() {
    PackPanelView* view = View();
    ::Data& slot = Slot();
    if (view) SetText(view->MaxN.get(), std::to_string(Hub().PlayerRecord().GridNumber));
    if (Number > kPages) Number = 1;
    const int count = static_cast<int>(slot.AcctonProp.size());
    // Page 3 starts at 40 and ends at 60, or at the record count if that is lower.
    const int first = kPageRows * (Number - 1);
    // The last page goes on to the end of the pack, so items past it are still shown when held.
    const int end = Number == kPages ? count : std::min(count, kPageRows * Number);
    // With 45 records page 4 starts at 60 and the draw stops here, before the old rows are
    // cleared. With exactly 40 records page 3 starts at 40, passes the test and is drawn empty.
    if (count < first) {
        eng::Log::Debug("pack: page " + std::to_string(Number) + " lies beyond the " +
                        std::to_string(count) + " records");
        return;
    }
    // This also zeroes Xuan and Type, so a caller that wants to keep a selection must save it
    // before the redraw and set it again afterwards.
    ShanChu();
    if (!view) return;
    const DataManager& tables = *DataManager::_Instance;
    int rows = 0;
    for (int p = first; p < end; ++p) {
        const ::AcctonProp& record = eng::At(slot.AcctonProp, p, "AcctonProp");
        // An empty record gets no row, so a row's place in the list can differ from its pack
        // position. Code that looks for a cell must compare Num.
        if (record.Quantity <= 0) continue;
        if (!view->PackPanelItem || !view->Content) break;
        const ::Prop& item = eng::At(tables.prop, p, "Prop");
        eng::Object* row = view->PackPanelItem->Instantiate(eng::Engine::Current().scene(),
                                                            eng::Engine::Current().resources(),
                                                            view->Content.get());
        if (!row) break;
        row->SetName("Item" + std::to_string(p));  // a row is named after its pack position
        row->SetTag("PackItem");
        SetChildText(*row, "Quantity", std::to_string(record.Quantity));
        if (auto* icon = row->FindComponent<eng::Image>("Icon"))
            icon->sprite = Tools::ToIcon(item.IconId);
        SetChildText(*row, "Name", Tools::StrAt(item.NameTX));
        if (auto* cell = row->GetComponent<PackPanelItem>()) {
            // str is the item's id, by which drops and quick slots compare items, while Num is the
            // position in the pack.
            cell->str = item.Id;
            cell->Num = p;  // the pack's cell index is the item id
            cell->Their = PackPanelItem::kPack;
            cell->ShowHighlight(false);
        }
        ++rows;
    }
    // The hint shows just when the page has produced no row.
    if (view->Tips) view->Tips->object()->SetActive(rows == 0);
    DrawPetCells();
}

void PackPanelCtrl::Back() {
    ShanChu();
    gameObject()->SetActive(false);
}

void PackPanelCtrl::ShowPage(int page) {
    // A tap on the current page draws nothing; callers that need a fresh draw use RefreshTwo
    // directly.
    if (Number == page) return;
    Number = page;
    RefreshTwo();
}

void PackPanelCtrl::Pga() {
    ShowPage(1);
}
void PackPanelCtrl::Pgb() {
    ShowPage(2);
}
void PackPanelCtrl::Pgc() {
    ShowPage(3);
}
void PackPanelCtrl::Pgd() {
    ShowPage(4);
}
void PackPanelCtrl::Pge() {
    ShowPage(5);
}
void PackPanelCtrl::Pgf() {
    ShowPage(6);
}

void PackPanelCtrl::Pgm() {
    if (PackPanelView* view = View(); view && view->PetPack) view->PetPack->SetActive(true);
}

void PackPanelCtrl::Petmb() {
    if (PackPanelView* view = View(); view && view->PetPack) view->PetPack->SetActive(false);
}

void PackPanelCtrl::Adkf() {
    // A video at the cap would pay nothing while reported as paid: say so and offer none.
    if (Hub().PlayerRecord().GridNumber >= kMaxCapacity) {
        Tools::HinPanel(Tools::StrAt(kAtCapText));
        return;
    }
    // The reward arrives later, when the panel may be gone, so the callback holds a Ref and tests
    // it before the call.
    eng::Ref<PackPanelCtrl> self = this;
    if (Tools::IsDevEnvironment()) eng::Log::Debug("PropMax");
    Tools::OfferRewardedVideo(AdRewardKind::PackCapacity, [self] {
        if (self) self->Kf();
    });
}

void PackPanelCtrl::Kf() {
    ::Archive& record = Hub().PlayerRecord();
    // The cap is tested again because the capacity may have changed since the offer. The step is
    // cut at the cap: 49980 + 50 becomes 50000.
    if (record.GridNumber >= kMaxCapacity) return;
    record.GridNumber = std::min(record.GridNumber + kCapacityStep, kMaxCapacity);
    if (PackPanelView* view = View()) {
        SetText(view->MaxN.get(), std::to_string(record.GridNumber));
        if (view->PetPack) view->PetPack->SetActive(false);
    }
    Tools::HinPanel(Tools::StrAt(kGrownText));
}

void PackPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

void PackPanelCtrl::ShanChu() {
    // The selection is dropped first, so it is cleared even when there is no view to take rows
    // from.
    Xuan = 0;
    Type = 0;
    PackPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) Discard(child.get());
}
