// One fixed step of the harbour with everything that moves there: the station's train on a ride
// in, the ambient train with its walker, and the boat, each started again as soon as it rests.
#include <benchmark/benchmark.h>
#include <string>

#include "BenchGame.h"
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
    BenchGame game("travel");
    game.Open("Map201");
    eng::Engine& engine = *game.engine;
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
}
BENCHMARK(BM_FixedStepInTheHarbour)->Unit(benchmark::kMicrosecond);

}  // namespace
