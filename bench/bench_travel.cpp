// One fixed step of the harbour with everything that moves there: the station's train on a ride
// in, the ambient train with its walker, and the boat, each started again as soon as it rests.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"
#include "world/MetNpc.h"
#include "world/MetroUD.h"
#include "world/SailAi.h"

namespace {

constexpr int kHarbourStation = 601;
constexpr int kRideToHarbour = 902;

void OpenHarbour(eng::Engine& engine) {
    engine.scenes().LoadScene("Initiate");
    engine.RunFrames(1);
    DataManager& dm = *DataManager::_Instance;
    dm.Curret.Choose(0);
    dm.Curret->AcctonDataId = 1;
    ::Data& slot = dm.Curret->AcctonData.at(0);
    slot.Type = 1;
    slot.AcctonArchive.assign(1, ::Archive{});
    slot.PlayerPlot = {{.ID = 1}};
    slot.completed.clear();
    for (const ::MapReB& row : dm.mapreb) slot.completed.push_back({row.Id, row.NpcId, row.State});
    engine.scenes().LoadScene("Map201");
    engine.Frame(1.0f / 30);
}

MetroUD* HarbourTrain(eng::Engine& engine) {
    const auto& rows = DataManager::_Instance->mapreb;
    for (size_t p = 0; p < rows.size(); ++p)
        if (rows[p].Id == kHarbourStation)
            if (eng::Object* o = engine.scene().Find(std::to_string(p)))
                return o->GetComponent<MetroUD>();
    return nullptr;
}

// A ride comes in again: the ride's state as a boarding at the home left it.
void RideIn(MetroUD& train) {
    UiManager& hub = *UiManager::_Instance;
    ::Archive& record = hub.PlayerRecord();
    record.onMet = 1;
    record.toMID = kRideToHarbour;
    hub.Met = train.gameObject();
    train.Xund();
    train.InPosN = 1;
    train.TcP = train.Positions.at(1);
    train.StopMet(201);
}

void BM_FixedStepInTheHarbour(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("homestead-bench-travel-" + std::to_string(::getpid()));
    eng::EngineOptions options;
    options.assetsDir = HOMESTEAD_ASSETS_DIR;
    options.dataDir = dir;
    eng::Engine engine(options);
    OpenHarbour(engine);
    MetroUD* train = HarbourTrain(engine);
    auto* line = engine.scene().Find("MetNpc")->GetComponent<MetNpc>();
    auto* boat = engine.scene().Find("Boat")->GetComponent<SailAi>();
    if (!train || !line || !boat) {
        state.SkipWithError("the harbour lacks its train, line or boat");
        return;
    }
    engine.RunSeconds(1);
    int restarts = 0;
    for (auto _ : state) {
        if (train->idle()) RideIn(*train), ++restarts;
        if (!line->isGo) line->Metnpcgo();
        if (!boat->isSail) boat->Type == 1 ? boat->GoSail() : boat->BackSail();
        engine.Frame(eng::Time::fixedDeltaTime());
    }
    state.counters["rides"] = restarts;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FixedStepInTheHarbour)->Unit(benchmark::kMicrosecond);

}  // namespace
