// One fixed step of the home with a full inn: every room open and as many guests inside as its
// seats hold (the inn's cap at most), walking and seated, more arriving from the four tickers and
// being turned back, and the gift animal running after the view as it switches between two rooms,
// the companion walking its trip loop round and round with its pet behind. Reported per guest. One
// fixed step with ten order bubbles sliding into the HUD's row. And an hour of the full home.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "HomeWithHud.h"
#include "guests/FamilyAi.h"
#include "guests/GuestTools.h"
#include "guests/Room.h"
#include "guests/ShopDeal.h"
#include "guests/ShopNpcMove.h"
#include "guests/TuanGo.h"
#include "home/MainPanel/MoveItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/PointerEvent.h"
#include "player/MrNpc.h"
#include "player/PetMove.h"
#include "player/PlayerTools.h"
#include "player/TipBuild.h"
#include "player/TipPet.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/UiManager.h"

namespace {

constexpr int kStepsPerTick = 500;  // the tickers send a guest every 10 s
constexpr int kStepsPerLook = 150;  // the view switches rooms every 3 s
constexpr int kAllRooms = 10;       // the front hall and the nine guest rooms

void SendGuests() {
    ShopDeal::QiaoNpc();
    ShopDeal::ZhenNpc();
    ShopDeal::TanNpc();
    ShopDeal::FeiNpc();
}

// The home with `rooms` rooms open (the front hall and the first guest rooms).
struct HomeGame : BenchGame {
    explicit HomeGame(const std::string& name, int rooms = 3) : BenchGame(name) {
        for (int k = 1; k < rooms; ++k) Slot().completed.at(size_t(k)) = {k, 29 + k, 1};
        Record().RoomId = rooms;
        Open("Main");
    }
};

// Starts the gift animal's visit now; the animal, or nullptr without one.
PetMove* StartGiftVisit(eng::Engine& engine) {
    TipPet* timer = engine.scene().FindComponent<TipPet>();
    if (!timer || !timer->Pet) return nullptr;
    timer->Tim = 0;
    engine.Frame(eng::Time::fixedDeltaTime());
    return timer->Pet->GetComponent<PetMove>();
}

// Moves the camera rig to the room at list position `room`.
void LookAt(int room) {
    const ::MapReB& row = DataManager::_Instance->mapreb.at(size_t(room));
    UiManager::_Instance->MGC->SetPosition({row.PositionX, row.PositionY, row.PositionZ});
}

// Sends the companion round its loop for good (a last way point past the loop never comes) with
// its pet after it; the walker, or nullptr without a companion.
TuanGo* WalkTheCompanion(eng::Engine& engine) {
    MrNpc* companion = MrNpc::OfHub();
    if (!companion) return nullptr;
    UiManager::_Instance->PlayerRecord().Pet = 16;  // the puppy
    Tools::MakePet();
    companion->Op = 0;
    companion->Tp = TuanGo::kLoopPoints;
    companion->Type = 0;
    companion->Mx = true;
    companion->Maox();
    engine.Frame(eng::Time::fixedDeltaTime());
    return companion->Walker();
}

// The most guests the inn holds at once: the seats of the open rooms that take guests, up to the
// inn's cap. Guests are sent only to a room with a free seat, so no more get in.
int InnHolds(const ::Archive& record) {
    int seats = 0;
    for (const auto& child : UiManager::_Instance->Broot->children()) {
        const auto* room = child->GetComponent<::Room>();
        if (room && room->Type == 1 && std::atoi(child->name().c_str()) < record.RoomId)
            seats += room->MaxNpc;
    }
    return std::min(seats, record.MPp);
}

int Guests(eng::Engine& engine) {
    return int(engine.scene().FindComponents<ShopNpcMove>().size());
}

void BM_FixedStepWithAFullInn(benchmark::State& state) {
    HomeGame home("guests", kAllRooms);
    eng::Engine& engine = *home.engine;
    const ::Archive& record = UiManager::_Instance->playerdata->AcctonArchive.at(0);
    const int holds = InnHolds(record);
    // Fill the inn: guests every 2 s until as many are inside as it holds.
    for (int s = 0; s < 600 * 50 && record.NPp < holds; ++s) {
        if (s % 100 == 0) SendGuests();
        engine.Frame(eng::Time::fixedDeltaTime());
    }
    PetMove* animal = StartGiftVisit(engine);
    TuanGo* walker = WalkTheCompanion(engine);
    long long guests = 0, step = 0, running = 0, walking = 0;
    for (auto _ : state) {
        if (++step % kStepsPerTick == 0) SendGuests();
        if (step % kStepsPerLook == 0) LookAt(int(step / kStepsPerLook % 2));
        engine.Frame(eng::Time::fixedDeltaTime());
        running += animal && animal->mo == PetMove::kApproaching;
        walking += walker && walker->Go;
    }
    // Counting walks the scene, so it stays out of the measured steps; the crowd barely changes
    // between ticks, and the per-guest figure uses the crowd at the end.
    guests = (long long)state.iterations() * Guests(engine);
    state.SetItemsProcessed(guests);
    state.counters["inside"] = record.NPp;
    state.counters["holds"] = holds;
    state.counters["guests"] = Guests(engine);
    state.counters["gift_animal_running"] = double(running) / double(state.iterations());
    state.counters["companion_walking"] = double(walking) / double(state.iterations());
}
BENCHMARK(BM_FixedStepWithAFullInn)->Unit(benchmark::kMicrosecond);

// One game hour of the home with every room built and every arrival it schedules: how many game
// seconds a wall second plays, and what the hour earns.
void BM_AnHourOfTheFullHome(benchmark::State& state) {
    constexpr double kHour = 3600;
    int64_t earned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HomeGame home("hour", int(state.range(0)));
        const int64_t before = UiManager::_Instance->playerdata->AcctonArchive.at(0).Bo;
        state.ResumeTiming();
        home.engine->RunSeconds(kHour);
        state.PauseTiming();
        earned = UiManager::_Instance->playerdata->AcctonArchive.at(0).Bo - before;
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(kHour * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["coins_per_game_hour"] = double(earned);
}
BENCHMARK(BM_AnHourOfTheFullHome)->Arg(kAllRooms)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten order cards made at once slide down into the ten slots of the HUD's row; a card that has
// landed is put back at the top, so every measured step moves all ten.
void BM_FixedStepWithTenBubblesSliding(benchmark::State& state) {
    constexpr int kCards = 10;
    HomeWithHud home(kCards);
    MainPanelCtrl& ctrl = home.Ctrl();
    ctrl.CancelInvoke("MakeDd");  // only the ten made here
    for (int k = 0; k < kCards; ++k) ctrl.MakeDd();
    std::vector<eng::Ref<MoveItem>> cards;
    for (MoveItem* card : home.engine->scene().FindComponents<MoveItem>()) cards.push_back(card);
    if (int(cards.size()) != kCards) return state.SkipWithError("the row did not take ten cards");
    const glm::vec3 top = cards.front()->gameObject()->localPosition();
    for (auto _ : state) {
        for (auto& card : cards)
            if (card && card->Isok != MoveItem::Sliding) {
                card->gameObject()->SetLocalPosition(top);
                card->Initb();
                card->SetEnabled(true);
            }
        home.engine->Frame(eng::Time::fixedDeltaTime());
    }
    state.counters["cards"] = double(cards.size());
}
BENCHMARK(BM_FixedStepWithTenBubblesSliding)->Unit(benchmark::kMicrosecond);

// Every room open and every build step's model and tap target in place, as a game past the
// whole chain has them.
struct FullHome : HomeGame {
    explicit FullHome(const std::string& name) : HomeGame(name, kAllRooms) {
        ::Data& slot = *UiManager::_Instance->playerdata;
        SlotBuilder::UpgradeLists(slot, *DataManager::_Instance);      // the pack the pick-ups fill
        SlotBuilder::UpgradeHomeLists(slot, *DataManager::_Instance);  // and the family
        for (const ::MapProp& row : DataManager::_Instance->mapprop) {
            ::Completed& done = slot.completed.at(size_t(row.RebId));
            done.Npcid = row.MapId;
            done.State = row.Type;
        }
        Open("Main");
        // Every member recruited and at home, its bed and gazebo built by the chain's steps.
        for (::MyFamily& member : UiManager::_Instance->playerdata->myfamily) member.state = 1;
        Tools::MapFamily();
    }
};

// Sends every member standing at home on its next trip: a free one to work, one back with its
// product to bed or to its gazebo, in turn.
int KeepFamilyBusy(eng::Engine& engine) {
    int walking = 0;
    for (FamilyAi* ai : engine.scene().FindComponents<FamilyAi>()) {
        walking += ai->isMove != FamilyAi::kHome;
        if (ai->isMove != FamilyAi::kHome) continue;
        for (::MyFamily& member : UiManager::_Instance->playerdata->myfamily) {
            if (member.Id != ai->FamID) continue;
            if (member.state == 1) {
                member = {member.Id, 2, 0, 4, 2};
                ai->GoWork();
            } else if (member.state == 2) {
                member.state = 3;
                member.buff = member.buff == 1 ? 2 : 1;
                if (member.buff == 2)
                    ai->GoYule();
                else
                    ai->GoSleep();
            }
        }
    }
    return walking;
}

// The pick-ups and the bush, tapped each time they are back, so that their returns and the
// bush's regrowth are always pending.
void TapPickUps(eng::Engine& engine) {
    for (TipBuild* t : engine.scene().FindComponents<TipBuild>())
        if (t->Type == 3 || t->Type == 9 || t->Type == 10 || t->Type == 11)
            t->OnPointerClick(eng::PointerEvent{});
}

// One fixed step of the full home (every room, guests arriving, the family walking its trips)
// with every tap target's timers running: the pick-ups used up and coming back, the bush
// regrowing.
void BM_FixedStepWithEveryTargetsTimers(benchmark::State& state) {
    FullHome home("taps");
    eng::Engine& engine = *home.engine;
    UiManager::_Instance->PlayerRecord().GridNumber = 1000000000;
    long long step = 0, walking = 0;
    for (auto _ : state) {
        if (step % 50 == 0) {
            TapPickUps(engine);
            walking += KeepFamilyBusy(engine);
        }
        if (++step % kStepsPerTick == 0) SendGuests();
        engine.Frame(eng::Time::fixedDeltaTime());
    }
    state.counters["targets"] = double(engine.scene().FindComponents<TipBuild>().size());
    state.counters["members_away"] = 50.0 * double(walking) / double(state.iterations());
}
BENCHMARK(BM_FixedStepWithEveryTargetsTimers)->Unit(benchmark::kMicrosecond);

// A finger's tap on the fish pond: the projection, the widget and world ray casts and the two
// frames of the press and release.
void BM_WorldTap(benchmark::State& state) {
    FullHome home("tap");
    eng::Engine& engine = *home.engine;
    engine.RunSeconds(2);
    eng::Object* pond = nullptr;
    for (TipBuild* t : engine.scene().FindComponents<TipBuild>())
        if (t->Type == 4) pond = t->gameObject();
    ::Archive& record = UiManager::_Instance->PlayerRecord();
    record.Attack = 0;  // mostly misses: the pond stays tappable
    int answered = 0;
    for (auto _ : state) {
        record.PlayerPower = 100;
        answered += eng::PointerDriver::TapObject(engine, pond);
    }
    state.counters["answered"] = double(answered) / double(state.iterations());
}
BENCHMARK(BM_WorldTap)->Unit(benchmark::kMicrosecond);

}  // namespace
