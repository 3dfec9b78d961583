/*
 * Lists the maps and starts play on the chosen one. Rows write their choice into ID and type and
 * call Refresh, which rebuilds the list so the highlight follows. StarGame reads the same two
 * values, so they must describe the same map. Init has to run before the list is drawn, since the
 * widgets are reached through the manager it stores.
 */
#include "world/FoundPanel/FoundPanelCtrl.h"

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/FoundPanel/FoundItem.h"
#include "world/FoundPanel/FoundPanelManager.h"
#include "world/FoundPanel/FoundPanelView.h"
#include "world/LightMove.h"
#include "world/RandomMapMaker.h"

ENG_REGISTER(FoundPanelCtrl)

namespace {

constexpr glm::vec4 kChosen{1, 0, 0, 1};
constexpr glm::vec4 kNotChosen{1, 1, 1, 1};

const DataManager& Tables() {
    return *DataManager::_Instance;
}

}  // namespace

void FoundPanelCtrl::Init() {
    FoundPanelmanager = GetComponent<FoundPanelManager>();
}

FoundPanelView* FoundPanelCtrl::View() const {
    return FoundPanelmanager ? FoundPanelmanager->FoundPanelview.get() : nullptr;
}

// The old rows are renamed and marked for removal before new ones are made, so repeated calls
// don't pile up rows.
void FoundPanelCtrl::Refresh() {
    Cancel();
    for (const ::Map& map : Tables().map) AddRow(map);
}

void FoundPanelCtrl::AddRow(const ::Map& map) {
    FoundPanelView* view = View();
    if (!view || !view->Content || !view->FoundItem) return;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* row =
        view->FoundItem->Instantiate(engine.scene(), engine.resources(), view->Content.get());
    if (!row) return;
    row->SetName("Map" + std::to_string(map.Id));
    Tools::SetLabel(row, Tools::StrHin(map.NameTX));
    if (auto* item = row->GetComponent<FoundItem>()) {
        item->str = map.Id;
        item->type = map.Type;
    }
    // The mark is coloured only here, at creation, so a changed ID shows only after another
    // Refresh.
    if (auto* mark = row->FindComponent<eng::Image>("Image"))
        mark->color = map.Id == ID ? kChosen : kNotChosen;
    if (map.Id == ID) eng::Log::Debug("选中了" + std::to_string(map.Id));
}

void FoundPanelCtrl::Cancel() {
    FoundPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) {
        // Rows go at the end of the frame; a row made now must be the only one of its name.
        child->SetName(child->name() + " (gone)");
        eng::Destroy(child.get());
    }
}

void FoundPanelCtrl::Back() {
    Hide();
    UiManager& hub = *UiManager::_Instance;
    hub.InitArchivePanel();
    if (hub.ArchivePanelManager && hub.ArchivePanelManager->ArchivePanelctrl)
        hub.ArchivePanelManager->ArchivePanelctrl->Refresh();
}

// Searches for a random-map row of the chosen map whose object has a position in the tables, and
// founds from the first such match if the slot has a player record. A map without such a match
// ends the search with nothing opened.
void FoundPanelCtrl::StarGame() {
    if (type == kEnterDirectly) return OpenMain();
    const DataManager& t = Tables();
    bool slotLooked = false;
    for (const ::Map& map : t.map) {
        if (map.Id != ID) continue;
        for (const ::MapRandom& plan : t.maprandom) {
            if (plan.MapId != map.Id) continue;
            // The position joins two lists: worldnpc[k] gives the Id to match and Object[k] the
            // footprint. If the Id matches at k = 3, SetUpMaker reads Object[3].
            for (size_t k = 0; k < t.Object.size(); ++k) {
                if (eng::At(t.worldnpc, k, "WorldNpc").Id != plan.NpcId) continue;
                slotLooked = true;
                ::Data* slot = CurrentSlot();
                if (!slot) continue;
                // "Main" opens on the slot's player record: without one nothing is founded.
                if (slot->AcctonArchive.empty()) break;
                return Found(map, plan, static_cast<int>(k), *slot);
            }
        }
    }
    // The flag separates two failures: the message appears when an object matched but the slot or
    // its player record was absent, not when nothing matched.
    if (slotLooked) Tools::HinPanel(Tools::StrHin(kNoRecordText));
}

::Data* FoundPanelCtrl::CurrentSlot() const {
    AcctonModel* account = DataManager::_Instance->Curret.get();
    if (!account) return nullptr;
    for (::Data& slot : account->AcctonData) {
        eng::Log::Debug(std::to_string(slot.Id) + "/" + std::to_string(account->AcctonDataId));
        if (slot.Id == account->AcctonDataId) return &slot;
    }
    return nullptr;
}

void FoundPanelCtrl::Found(const ::Map& map, const ::MapRandom& plan, int k, ::Data& slot) {
    UiManager& hub = *UiManager::_Instance;
    // The slot is a reference into the account's own list, so this changes the account directly.
    slot.AcctonMapId = ID;
    SetUpMaker(map, plan, k);
    OpenMain();
    if (hub.Directionallight)
        hub.Directionallight->AddComponent<LightMove>();
    else
        eng::Log::Debug("Founding: no Directional light to add the pulse to");
    Tools::PlayLight();
}

void FoundPanelCtrl::SetUpMaker(const ::Map& map, const ::MapRandom& plan, int k) {
    eng::Object* gameMap = UiManager::_Instance->GameMap.get();
    // Only the scattering is skipped here: the slot already has its new map, and Found goes on to
    // open "Main".
    if (!gameMap) return eng::Log::Debug("Founding: no GameMap to scatter the map from");
    const ::Config& footprint = eng::At(Tables().Object, size_t(k), "Object");
    auto* maker = gameMap->AddComponent<RandomMapMaker>();
    maker->_width = plan.LandX;
    maker->_depth = plan.LandZ;
    maker->_maxHeight = plan.LandY;
    maker->_originX = plan.OriginX;
    maker->_originY = plan.OriginY;
    maker->_originZ = plan.OriginZ;
    gameMap->SetPosition({plan.OriginX, plan.OriginY, plan.OriginZ});
    maker->id = ID;
    maker->WorldObjectId = plan.NpcId;
    maker->MapId = map.Id;
    maker->_AreaX = footprint.AreaX;
    maker->_AreaY = footprint.AreaY;
    // Init comes last, once the maker has its sizes, origin, Ids and footprint.
    maker->Init();
}

void FoundPanelCtrl::OpenMain() {
    Hide();
    UiManager& hub = *UiManager::_Instance;
    hub.Rebate = 1;
    hub.InitLoadpanl("Main");
}

void FoundPanelCtrl::Hide() {
    gameObject()->SetActive(false);
}
