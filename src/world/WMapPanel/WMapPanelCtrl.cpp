/*
 * Keeps the selected scene name, shows its texts and carries out the flight there. Show turns an
 * empty selection into the open scene and sets isFei, which Fei tests before anything else. Fei
 * then checks the conditions for a flight, and Fly spends the ticket, writes the landing place to
 * the record, closes the panel and starts the load. The widgets are reached through the manager,
 * so the panel's drawing steps do nothing while the view is absent.
 */
#include "world/WMapPanel/WMapPanelCtrl.h"

#include "items/ItemTools.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/TravelTools.h"
#include "world/WMapPanel/WMapPanelManager.h"
#include "world/WMapPanel/WMapPanelView.h"

ENG_REGISTER(WMapPanelCtrl)

namespace {

const DataManager& Tables() {
    return *DataManager::_Instance;
}

void SetText(eng::Object* parent, const char* child, int id) {
    auto* text = parent ? parent->FindComponent<eng::Text>(child) : nullptr;
    if (text) text->text = Tools::StrHin(id);
}

}  // namespace

void WMapPanelCtrl::Init() {
    WMapPanelmanager = GetComponent<WMapPanelManager>();
}

WMapPanelView* WMapPanelCtrl::View() const {
    return WMapPanelmanager ? WMapPanelmanager->WMapPanelview.get() : nullptr;
}

// Finds the entry whose object name is the open scene and colours its "Image" child. NowPlayer
// passes opaque white and BackPlayer fully transparent black, so the mark is shown and hidden
// without switching objects on or off.
void WMapPanelCtrl::TintOpenEntry(float r, float g, float b, float a) {
    WMapPanelView* view = View();
    eng::Object* content = view ? view->Content.get() : nullptr;
    if (!content) return;
    const std::string& open = Tools::OpenSceneName();
    for (const auto& entry : content->children()) {
        if (entry->name() != open) continue;
        if (auto* image = entry->FindComponent<eng::Image>("Image")) image->color = {r, g, b, a};
        return;
    }
}

void WMapPanelCtrl::NowPlayer() {
    TintOpenEntry(1, 1, 1, 1);
    Show();
}

void WMapPanelCtrl::Show() {
    const std::string& open = Tools::OpenSceneName();
    if (MapName.empty()) {
        MapName = open;
        isFei = false;
    } else {
        isFei = MapName != open;
    }
    // The selection and isFei are already settled here. A map without a row in the world-map table
    // can still be chosen, and the panel then keeps the texts it had.
    const ::WMap* row = Rows::FindBy(Tables().wmap, &::WMap::MapName, MapName);
    WMapPanelView* view = View();
    if (!row || !view || !view->ShowMap) return;
    eng::Object* shown = view->ShowMap->object();
    SetText(shown, "Name", row->NameTX);
    SetText(shown, "Res", row->RexTX);
}

void WMapPanelCtrl::BackPlayer() {
    TintOpenEntry(0, 0, 0, 0);
}

void WMapPanelCtrl::Back() {
    // Clearing the name lets the next opening start from whichever scene is open by then.
    MapName.clear();
    BackPlayer();
    isFei = false;
    gameObject()->SetActive(false);
}

void WMapPanelCtrl::Fei() {
    if (!isFei) return Tools::HinPanel(Tools::StrHin(kHereText));
    if (Tools::NowPropNum(kTicket) < 1) return Tools::HinPanel(Tools::StrHin(kNoTicketText));
    const ::Map* map = Rows::FindBy(Tables().map, &::Map::MapRes, MapName);
    if (!map) return;
    // Must precede the slot lookup: 0 stands for no landing place and gets its own message.
    if (map->FaId == 0) return Tools::HinPanel(Tools::StrHin(kNoLandingText));
    const ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    const ::Completed* landing = slot ? Rows::FindById(slot->completed, map->FaId) : nullptr;
    if (!landing) return;
    // The landing slot must currently hold the object the map asks for. If FaId is 12 and FaNpc is
    // 40, the player's completed entry 12 must have Npcid 40.
    if (landing->Npcid != map->FaNpc) return Tools::HinPanel(Tools::StrHin(kNotRebuiltText));
    Fly(map->MapRes, map->FaId);
}

// The ticket is spent only when the landing slot is known and the scene can be loaded now.
void WMapPanelCtrl::Fly(const std::string& scene, int slotId) {
    const ::MapReB* pad = Rows::FindById(Tables().mapreb, slotId);
    if (!pad || !Tools::SceneCanOpen(scene, true)) return;
    Tools::PlayerCosProp(kTicket, 1);
    // Fei reaches this only with player data taken from the hub, so the instance is known to
    // exist.
    UiManager& hub = *UiManager::_Instance;
    // The figure's own position is stored first; the landing place written below then replaces it
    // in the record.
    if (auto* mover = hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr) {
        mover->isStorageLocation = false;
        mover->StorageLocation();
    }
    ::Archive& record = hub.PlayerRecord();
    record.PlaceX = pad->PositionX;
    record.PlaceY = pad->PositionY;
    record.PlaceZ = pad->PositionZ;
    // Back clears MapName, which is harmless to `scene` because Fei passes the map row's string
    // and not the selection itself.
    Back();
    hub.InitLoadpanl(scene);
}
