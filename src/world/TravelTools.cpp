// Tools: travel to a destination row by item, metro or exit, and the map names of the lists.

#include "world/TravelTools.h"

#include <stdexcept>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {
namespace {

constexpr int kClosedText = 661;
constexpr int kTravelGuide = 14;
constexpr int kLetterBuilding = 4417;
constexpr int kLetterLevel = 10;
const char* const kClosed = "No";

// The way of travel decides three things in Travel and AdvanceGuide: whether the figure's position
// is stored first, whether letters are considered, and how a guide step counts the trip.
enum class Way { Item, Metro, Exit };

// Throws when no hub exists, so callers can use the reference without a test of their own.
UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("travel: no hub in the scene");
    return *UiManager::_Instance;
}

const DataManager& Tables() {
    return *DataManager::_Instance;
}

// The figure's own position into the record and a save, before it leaves.
void StoreFigure() {
    eng::Object* figure = Hub().player.get();
    auto* mover = figure ? figure->GetComponent<PlayerMoveAi>() : nullptr;
    if (!mover) return;
    mover->isStorageLocation = false;
    mover->StorageLocation();
}

// Above level 10 the level alone is enough. At level 10 or below the player needs building 4417,
// and the return inside the loop keeps a second such building from calling LetterGo again.
void WriteLetters(const ::Data& slot, const ::Archive& record) {
    if (record.LV > kLetterLevel) {
        eng::Log::Debug("发信");
        DataManager::_Instance->LetterGo();
        return;
    }
    for (const ::Architecture& building : slot.PlayerArchitecture)
        if (building.ID == kLetterBuilding) {
            DataManager::_Instance->LetterGo();
            return;
        }
}

// The order matters because GuideId changes in between: with step 7 current, completion is
// reported for "7", then the counter is cleared and the start is reported for "8".
void ReportGuideStep(::Archive& record) {
    eng::Analytics::Current().MissionCompleted(std::to_string(record.GuideId));
    record.GuidePar = 0;
    record.GuideId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(record.GuideId));
}

// A guide step that asks for a trip to `mapId` counts this arrival by the way's own rule.
void AdvanceGuide(Way way, int mapId) {
    ::Archive& record = Hub().PlayerRecord();
    const ::Guide* step = Rows::FindById(Tables().guide, record.GuideId);
    if (!step || step->Type != kTravelGuide || step->ObjId != mapId) return;
    switch (way) {
        case Way::Item:
            ReportGuideStep(record);
            break;
        case Way::Metro:
            // Metro trips are counted up to the step's Par. With Par 3 the first two arrivals
            // leave GuidePar at 1 and 2, and the third resets it to 0 and moves GuideId on by one.
            record.GuidePar += 1;
            if (record.GuidePar >= step->Par) {
                record.GuidePar = 0;
                record.GuideId += 1;
            }
            break;
        case Way::Exit:
            ReportGuideStep(record);
            if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
            break;
    }
}

// The common end of all three ways. Refusals come first and change nothing; after them the payment
// is taken, the destination is written to the record, and the traveller is either moved within the
// open scene or sent to a scene load.
TravelEnd Travel(const ::Convey& row, const ::Map& map, Way way, const std::function<void()>& pay) {
    const bool here = map.MapRes == OpenSceneName();
    // The open scene skips this test, since nothing has to be loaded for it.
    if (!here && !SceneCanOpen(map.MapRes, true)) return TravelEnd::None;
    // Runs after the last refusal, so a trip that can't start costs nothing. Metro and exit travel
    // pass an empty function, which tests false here.
    if (pay) pay();
    // Has to come before the Place fields are set below. The figure's own position goes into the
    // same record and would otherwise replace the destination.
    if (way != Way::Exit) StoreFigure();
    UiManager& hub = Hub();
    ::Archive& record = hub.PlayerRecord();
    const glm::vec3 at(float(row.PosX), float(row.PosY), float(row.PosZ));
    record.PlaceX = at.x;
    record.PlaceY = at.y;
    record.PlaceZ = at.z;
    // A move within the open scene ends here: no letter is considered and no guide step advances.
    if (here) {
        PlaceTraveller(at);
        SaveAccountInPlay();
        return TravelEnd::Here;
    }
    if (way == Way::Exit && hub.playerdata) WriteLetters(*hub.playerdata, record);
    // Guide progress is changed before the save so that the save includes it, and the load starts
    // last, when the record is complete.
    AdvanceGuide(way, map.Id);
    SaveAccountInPlay();
    hub.InitLoadpanl(map.MapRes);
    return TravelEnd::Loading;
}

const ::Map* MapOf(const ::Convey& row) {
    return Rows::FindById(Tables().map, row.MapId);
}

// Item and metro travel: a closed destination is told by a toast.
TravelEnd TravelTo(const ::Convey* row, Way way, const std::function<void()>& pay) {
    if (!row) return TravelEnd::None;
    if (row->AreaO == kClosed) {
        HinPanel(StrHin(kClosedText));
        return TravelEnd::None;
    }
    const ::Map* map = MapOf(*row);
    return map ? Travel(*row, *map, way, pay) : TravelEnd::None;
}

}  // namespace

TravelEnd MapInto(int NpcID, const std::function<void()>& pay) {
    ::Archive& record = Hub().PlayerRecord();
    // Both fields are cleared before the destination is looked up, so they are reset even when the
    // travel is then refused.
    record.onMet = 0;
    record.toMID = 0;
    return TravelTo(Rows::FindBy(Tables().convey, &::Convey::NpcId, NpcID), Way::Item, pay);
}

TravelEnd MapCnto(int conveyID) {
    return TravelTo(Rows::FindById(Tables().convey, conveyID), Way::Metro, {});
}

// Rows of the right name whose map is missing are passed over. The first one with a map settles
// the result, even if Travel refuses it; later rows aren't tried. The closed toast of TravelTo
// plays no part here.
TravelEnd MapShift(const std::string& Name) {
    for (const ::Convey& row : Tables().convey) {
        if (row.AreaO != Name) continue;
        if (const ::Map* map = MapOf(row)) return Travel(row, *map, Way::Exit, {});
    }
    return TravelEnd::None;
}

int MapName(int str) {
    const ::Map* map = Rows::FindById(Tables().map, str);
    return map ? map->NameTX : 0;
}

// Asks much the same questions as TravelTo and Travel but without side effects: a closed row gives
// null with no toast, and SceneCanOpen is told to stay silent.
const ::Map* ReachableMap(const ::Convey& row) {
    if (row.AreaO == kClosed) return nullptr;
    const ::Map* map = MapOf(row);
    if (!map) return nullptr;
    if (map->MapRes != OpenSceneName() && !SceneCanOpen(map->MapRes, false)) return nullptr;
    return map;
}

bool SceneCanOpen(const std::string& scene, bool tell) {
    eng::SceneManager& scenes = eng::Engine::Current().scenes();
    // A running load refuses quietly even when `tell` is set; only an unregistered scene leads to
    // a message.
    if (scenes.loading()) return false;
    if (scenes.IsRegistered(scene)) return true;
    if (tell) Hub().LoadFailed(scene);
    return false;
}

const std::string& OpenSceneName() {
    return eng::Engine::Current().scenes().activeSceneName();
}

void PlaceTraveller(const glm::vec3& at) {
    UiManager& hub = Hub();
    if (eng::Object* figure = hub.player.get()) {
        figure->SetPosition(at);
        if (auto* mover = figure->GetComponent<PlayerMoveAi>()) mover->isBusy = false;
        // Reads the figure's position, so it must follow the move above.
        RigOverFigure();
    } else if (eng::Object* rig = hub.MGC.get()) {
        rig->SetPosition({at.x, rig->position().y, at.z});
    }
}

void RigOverFigure() {
    UiManager& hub = Hub();
    eng::Object* figure = hub.player.get();
    eng::Object* rig = hub.MGC.get();
    if (!figure || !rig) return;
    const glm::vec3 at = figure->position();
    // Only x and z follow. A figure at (5, 0, 7) under a rig at height 30 puts the rig at (5, 30,
    // 7).
    rig->SetPosition({at.x, rig->position().y, at.z});
}

}  // namespace Tools
