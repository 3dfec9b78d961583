/*
 * Fills the wardrobe with one kind of the slot's gear. Refresh destroys the rows on show and hands
 * the kind to its lister, which walks that kind's data table in order. AddRow drops the pieces the
 * slot lacks, draws the others as locked or usable, and writes kind, piece and state into the
 * row's GatherPanelItem for its tap. Owns and WornField map a kind to the slot's data, and the
 * row's tap goes through the same two, so listing and picking agree.
 */
#include "progression/GatherPanel/GatherPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GatherPanel/GatherPanelItem.h"
#include "progression/GatherPanel/GatherPanelManager.h"
#include "progression/GatherPanel/GatherPanelView.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(GatherPanelCtrl)

namespace {

// Throws when no slot is loaded, so callers can dereference playerdata without a check of their
// own.
UiManager& Hub() {
    if (!UiManager::_Instance || !UiManager::_Instance->playerdata)
        throw std::logic_error("wardrobe: no slot in play");
    return *UiManager::_Instance;
}

// Only State 2 is usable: an entry with State 1, say, is listed as locked, while a piece without
// an entry is not listed.
template <class Entry>
GatherPanelCtrl::Ownership ByState(const std::vector<Entry>& owned, int id) {
    const Entry* entry = Rows::FindById(owned, id);
    if (!entry) return GatherPanelCtrl::Ownership::None;
    return entry->State == 2 ? GatherPanelCtrl::Ownership::Usable
                             : GatherPanelCtrl::Ownership::Locked;
}

// A missing object or an empty sprite name leaves the picture as the row's template has it.
void ShowIcon(eng::Object* target, int iconId) {
    const std::string sprite = Tools::PlayerAccoutIcon(iconId);
    if (!target || sprite.empty()) return;
    if (auto* image = target->GetComponent<eng::Image>()) image->sprite = sprite;
}

}  // namespace

void GatherPanelCtrl::Init() {
    GatherPanelmanager = GetComponent<GatherPanelManager>();
}

GatherPanelView* GatherPanelCtrl::View() const {
    return GatherPanelmanager ? GatherPanelmanager->GatherPanelview.get() : nullptr;
}

// The five gear kinds are judged by State and tools by level. A kind outside 1 to 5 falls through
// to the tool list, where level 0 gives Locked and level 1 gives Usable.
GatherPanelCtrl::Ownership GatherPanelCtrl::Owns(const ::Data& slot, int kind, int id) {
    switch (kind) {
        case kSuits:
            return ByState(slot.AcctonSuit, id);
        case kCars:
            return ByState(slot.AcctonCar, id);
        case kPets:
            return ByState(slot.AcctonPet, id);
        case kBacks:
            return ByState(slot.AcctonBack, id);
        case kWeapons:
            return ByState(slot.AcctonWeapon, id);
        default:
            break;
    }
    const ::AcctonTool* tool = Rows::FindById(slot.AcctonTool, id);
    if (!tool) return Ownership::None;
    return tool->Lv >= 1 ? Ownership::Usable : Ownership::Locked;
}

// Hands out a reference into the record, so that AddRow can compare it and a row's tap can write
// through it. A new kind needs a case here, in Owns and in Refresh, or it is taken for a tool.
int& GatherPanelCtrl::WornField(::Archive& record, int kind) {
    switch (kind) {
        case kSuits:
            return record.GearClothing;
        case kCars:
            return record.GearCar;
        case kPets:
            return record.Pet;
        case kBacks:
            return record.GearBack;
        case kWeapons:
            return record.GearWeapon;
        default:
            return record.Tool;
    }
}

void GatherPanelCtrl::Refresh(int str) {
    // The old rows go first, since the listers only append under Content.
    Cancel();
    switch (str) {
        case kSuits:
            return RefreshSuit(str);
        case kCars:
            return RefreshCar(str);
        case kPets:
            return RefreshPet(str);
        case kBacks:
            return RefreshBack(str);
        case kWeapons:
            return RefreshWepon(str);
        default:
            return RefreshTool(str);
    }
}

void GatherPanelCtrl::Cancel() {
    GatherPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& row : view->Content->children()) eng::Destroy(row.get());
}

template <class Row>
void GatherPanelCtrl::List(int number, int kind, const std::vector<Row>& rows, bool plain) {
    for (const Row& row : rows) AddRow(number, kind, row.Id, row.NameTX, row.IconId, plain);
}

void GatherPanelCtrl::AddRow(int number, int kind, int id, int name, int iconId, bool plain) {
    UiManager& hub = Hub();
    const Ownership owned = Owns(*hub.playerdata, kind, id);
    // Ownership is settled before the row is made, so a piece the slot lacks leaves no blank row
    // behind.
    if (owned == Ownership::None) return;
    GatherPanelView* view = View();
    eng::Object* row = view ? view->AddRow() : nullptr;
    if (!row) return;
    row->SetName(std::to_string(id));  // a play script finds the row by its piece
    auto* item = row->GetComponent<GatherPanelItem>();
    if (!item) item = row->AddComponent<GatherPanelItem>();
    item->str = number;
    item->ID = id;
    // A locked row ends here with the shared lock text and icon in place of its own name and
    // picture; stade 1 makes its tap do nothing.
    if (owned == Ownership::Locked) {
        item->stade = 1;
        Tools::SetLabel(row, Tools::StrHin(kLockedText));
        ShowIcon(row->Find("Icon"), kLockedIcon);
        return;
    }
    // The mounts and pets show they are free to use; the rest is plain.
    item->stade = plain ? 0 : 2;
    Tools::SetLabel(row, Tools::StrHin(name));
    // The picture goes in "Icon" for every kind: on the row's own image it would hide the
    // row and sit under the name.
    ShowIcon(row->Find("Icon"), iconId);
    // Set both ways, so the mark shows only where the worn field equals this id, whatever state
    // the template has it in.
    if (eng::Object* mark = row->Find("Image"))
        mark->SetActive(WornField(hub.PlayerRecord(), kind) == id);
}

void GatherPanelCtrl::RefreshSuit(int number) {
    List(number, kSuits, DataManager::_Instance->suit, true);
}

void GatherPanelCtrl::RefreshBack(int number) {
    List(number, kBacks, DataManager::_Instance->back, true);
}

void GatherPanelCtrl::RefreshWepon(int number) {
    List(number, kWeapons, DataManager::_Instance->weapon, true);
}

void GatherPanelCtrl::RefreshTool(int number) {
    List(number, kNone, DataManager::_Instance->tool, true);
}

void GatherPanelCtrl::RefreshCar(int number) {
    GatherPanelView* view = View();
    if (view && view->Title) view->Title->text = Tools::StrHin(kCarTitle);
    List(number, kCars, DataManager::_Instance->car, false);
}

void GatherPanelCtrl::RefreshPet(int number) {
    GatherPanelView* view = View();
    if (view && view->Title) view->Title->text = Tools::StrHin(kPetTitle);
    List(number, kPets, DataManager::_Instance->pet, false);
}

void GatherPanelCtrl::Back() {
    // Hidden, not destroyed: the rows stay until the next Refresh replaces them.
    gameObject()->SetActive(false);
}
