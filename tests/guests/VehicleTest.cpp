// The home's timed arrivals and the parked cars, on the real "Main" scene.
#include <cstdint>
#include <map>
#include <vector>

#include "guests/CarPark.h"
#include "guests/ChGo.h"
#include "guests/CheGO.h"
#include "guests/CoinTools.h"
#include "guests/Feiting.h"
#include "guests/GuestFixture.h"
#include "guests/GuestTools.h"
#include "guests/Huocgo.h"
#include "guests/Matougo.h"
#include "guests/TingGo.h"
#include "guests/TuanMove.h"
#include "guests/VehicleContentCheck.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace {

// Plays the home frame by frame and compares its train, ship, airship, tickers and cars with fixed
// timetables, guest counts and coin totals. A test prepares the slot first, then enters the scene,
// and only then can Follow find the schedulers and movers. After each watched frame Note turns a
// busy flag and a guest counter into visits, which ExpectTimetable judges at the end. Tests of a
// single car make it by hand and let PlayUntil run the clock until the car's state number is
// reached.
constexpr int64_t kDoorFee = 32;
constexpr int64_t kSeatFee = 3;
// Equals 32 / 5 in whole numbers, the same division the parked-car test expects of a payment when
// Mbo is 32.
constexpr int64_t kCarFee = 6;
constexpr int kCarRow = 211;  // a guest's car in the world-object table

// One vehicle's visits as the test saw them.
struct Visits {
    std::vector<double> starts;  // scene seconds at which the busy flag rose
    std::vector<int> dropped{};  // guests let off, per visit
    int finished = 0;            // visits after which the busy flag cleared again
    bool busy = false;
    int lastPp = 0;
    // The scheduler and the mover, found once: they live as long as the scene.
    eng::Ref<eng::Script> depot;
    eng::Ref<VehicleMover> mover;

    // Returns nothing because the ASSERT macros leave a function without a value. A failed one
    // ends this call only, not the test that made it.
    template <class Depot, class Mover>
    void Follow(const eng::Scene& scene, const char* depotName, const char* child) {
        eng::Object* home = scene.Find(depotName);
        ASSERT_TRUE(home);
        depot = home->GetComponent<Depot>();
        ASSERT_TRUE(home->Find(child));
        mover = home->Find(child)->GetComponent<Mover>();
        ASSERT_TRUE(depot && mover);
    }
    // The cast is unchecked, so Depot has to be the type Follow was given for this vehicle. The
    // flag comes in as a member pointer because the schedulers name theirs differently, yt or yc.
    template <class Depot>
    bool Busy(bool Depot::*flag) const {
        return static_cast<const Depot*>(depot.get())->*flag;
    }
    int Pp() const { return mover->Pp; }
};

class Vehicles : public GuestFixture {
protected:
    ::Data& OpenHomeWithArrivals(int rooms) {
        ::Data& slot = StartNewGame();
        for (int k = 0; k < rooms; ++k) slot.completed.at(size_t(k)) = {k, k == 0 ? 2 : 3, 1};
        slot.AcctonArchive.at(0).RoomId = rooms;
        return slot;
    }
    // The clock is read right after the scene is entered, so visit starts count from the opening
    // of the home and not from the start of the engine.
    void Open() {
        EnterMainWithArrivals();
        opened = eng::Time::time();
        airship.Follow<Feiting, TingGo>(engine->scene(), "Feiting", "Ft");
        ship.Follow<Matougo, ChGo>(engine->scene(), "Matougo", "Ch");
        train.Follow<Huocgo, CheGO>(engine->scene(), "Huocgo", "Che");
    }

    // Works on edges. When the flag rises, a visit is opened and the current Pp becomes the base,
    // so guests already gone are not counted. While it stays up, each fall of Pp is added to that
    // visit: 6, 5, 3 gives 1 + 2 = 3 guests. A rise of Pp counts nothing but becomes the new base.
    // When the flag falls, the visit is finished. Needs one call per frame, or a short visit could
    // slip through.
    void Note(Visits& v, bool busy, int pp) {
        if (busy && !v.busy) {
            v.starts.push_back(eng::Time::time() - opened);
            v.dropped.push_back(0);
            v.lastPp = pp;
        }
        if (!busy && v.busy) ++v.finished;
        if (busy && pp < v.lastPp) v.dropped.back() += v.lastPp - pp;
        if (busy) v.lastPp = pp;
        v.busy = busy;
    }
    void NoteVehicles() {
        Note(airship, airship.Busy<Feiting>(&Feiting::yt), airship.Pp());
        Note(ship, ship.Busy<Matougo>(&Matougo::yc), ship.Pp());
        Note(train, train.Busy<Huocgo>(&Huocgo::yc), train.Pp());
    }
    template <class T>
    T* Depot(const char* name) {
        return engine->scene().Find(name)->GetComponent<T>();
    }
    void PlayWatching(float seconds) {
        // Adding a half rounds to the nearest step. Plain truncation could lose a frame when the
        // division lands just below a whole number.
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) {
            engine->Frame(eng::Time::fixedDeltaTime());
            Watch();
            NoteVehicles();
            // The peak is kept because cars come and go, and the count at the end would not show
            // whether the cap was ever passed.
            maxParked = std::max(maxParked, Record().NCar);
        }
    }

    ShopCar* MakeCar(int route) {
        UiManager& hub = *UiManager::_Instance;
        eng::Object* car = Tools::GenerateS(1, kCarRow, {175, 2, 90}, 0, 0, 0, hub.WeaponRig,
                                            hub.WeaponLeft, hub.BackObj, 0);
        EXPECT_TRUE(car);
        auto* shop = car->GetComponent<ShopCar>();
        shop->PosDo(route);
        shop->Init();
        // The car starts its route from state 1, set by hand after Init. The tests then wait for
        // later values: 4 once it holds a spot, 6 when it was turned away.
        shop->st = 1;
        return shop;
    }
    // Plays until the car reaches `state`, at most `limit` seconds.
    void PlayUntil(const ShopCar& car, int state, float limit = 60) {
        // Reaching the limit raises no failure, so the caller has to check the state or its
        // effects afterwards.
        for (float t = 0; t < limit && car.st != state; t += eng::Time::fixedDeltaTime())
            Play(eng::Time::fixedDeltaTime());
    }
    int Entry(int id) {
        for (const ::MapPn& e : UiManager::_Instance->playerdata->mapPn)
            if (e.Id == id) return e.Num;
        // -1 tells a missing entry from one whose Num is 0, which is what a free spot holds.
        return -1;
    }
    void SetEntry(::Data& slot, int id, int num) {
        for (::MapPn& e : slot.mapPn)
            if (e.Id == id) e.Num = num;
    }

    double opened = 0;
    Visits airship, ship, train;
    int maxParked = 0;
};

// Whole periods only: 610 s of a 50 s timetable give 12 visits, at 50, 100 and so on to 600. The
// last one may still be under way when play stops, so one visit fewer may have finished, and
// guests are compared for finished visits only. The size check comes first because the loop
// indexes starts up to due.
void ExpectTimetable(const Visits& v, double period, int guests, double played) {
    const int due = int(played / period);
    ASSERT_EQ(int(v.starts.size()), due);
    for (int k = 0; k < due; ++k) EXPECT_NEAR(v.starts[size_t(k)], period * (k + 1), 0.05) << k;
    EXPECT_GE(v.finished, due - 1);
    for (int k = 0; k < v.finished; ++k) EXPECT_EQ(v.dropped[size_t(k)], guests) << "visit " << k;
}

}  // namespace

TEST_F(Vehicles, TenMinutesOfTheHomeBringEveryVehicleOnTimeAndCoinsGrowByTheFees) {
    OpenHomeWithArrivals(5);
    Open();
    const int64_t before = Record().Bo;
    const double played = 610;
    PlayWatching(float(played));

    ExpectTimetable(train, 50, 4, played);
    ExpectTimetable(ship, 100, 6, played);
    ExpectTimetable(airship, 150, 6, played);

    const auto cars = AllCars();
    int parked = 0, turnedAway = 0;
    for (const CarSeen& car : cars) {
        parked += car.parked;
        turnedAway += car.turnedAway;
    }
    EXPECT_GT(parked, 0);
    EXPECT_EQ(maxParked, Record().MCar) << "cars park up to the cap and no further";
    EXPECT_GT(turnedAway, 0) << "at the cap an arriving car drives on";
    // One payment per parked car would make the two equal, so only repeated payments can push the
    // count higher.
    EXPECT_GT(CarPayments(), parked) << "parked cars pay again every 25 s";

    int letIn = 0, activities = 0;
    for (const Seen& seen : AllSeen()) {
        letIn += seen.letIn;
        activities += seen.activities;
    }
    EXPECT_GT(letIn, 0);
    // Balances the whole income: door, seats and cars have to explain each coin gained, so an
    // unexpected gain or a missed fee breaks the equality.
    EXPECT_EQ(Record().Bo - before,
              kDoorFee * letIn + kSeatFee * activities + kCarFee * CarPayments());
    RecordProperty("guests_let_in", letIn);
    RecordProperty("cars_parked", parked);
    RecordProperty("coins_earned", int(Record().Bo - before));
}

TEST_F(Vehicles, TickersSendTheirFirstGuestsOneToThreeSecondsInThenOneEveryTenSeconds) {
    OpenHomeWithArrivals(3);
    Open();
    // The counts are running totals. One guest comes at 1 s, two more at 2 s and one at 3 s, then
    // nobody until 11 s, and by 13.1 s the same four have come again, which makes 8. The marks sit
    // a tenth of a second off the full seconds, so a frame of rounding cannot change a count.
    const struct {
        float until;
        int made;
    } marks[] = {{0.9f, 0}, {1.1f, 1}, {2.1f, 3}, {3.1f, 4}, {10.9f, 4}, {13.1f, 8}};
    float at = 0;
    for (const auto& mark : marks) {
        PlayWatching(mark.until - at);
        at = mark.until;
        EXPECT_EQ(Spawned(), mark.made) << "at " << mark.until << " s";
    }
}

TEST_F(Vehicles, TheTrainWaitsAtTheStationUntilItsDoorsRaiseTheirEvents) {
    OpenHomeWithArrivals(3);
    Open();
    auto* animator = engine->scene().Find("Huocgo")->Find("Che")->GetComponent<eng::Animator>();
    animator->SetController("");  // doors that never report open
    PlayWatching(160);
    // Visits fall due at 50, 100 and 150 s. The flag raised at 50 s never drops, so the later two
    // show no new rising edge.
    ASSERT_EQ(train.starts.size(), 1u) << "visits while the train is out are skipped";
    EXPECT_EQ(train.dropped[0], 0);
    EXPECT_TRUE(Depot<Huocgo>("Huocgo")->yc);
    auto* mover = engine->scene().Find("Huocgo")->Find("Che")->GetComponent<CheGO>();
    EXPECT_EQ(mover->isMo, 0);
    EXPECT_LT(glm::distance(mover->gameObject()->position(), mover->Tcp), 0.01f);
}

TEST_F(Vehicles, ParkingLeftInTheSaveIsFreedAndResourceStockIsNeverTakenForASpot) {
    ::Data& slot = OpenHomeWithArrivals(3);
    // The entries are set before Open because entering the home is what clears them.
    for (int id : {1, 2, 3}) SetEntry(slot, id, 1);
    slot.AcctonArchive.at(0).NCar = 3;  // cars of the last visit, which were never saved
    SetEntry(slot, 101, 0);             // a resource point used up
    SetEntry(slot, 102, 2);
    Open();
    EXPECT_EQ(Record().NCar, 0);
    for (int id : {1, 2, 3}) EXPECT_EQ(Entry(id), 0) << id;

    ShopCar* car = MakeCar(1);
    PlayUntil(*car, 4);
    EXPECT_EQ(car->CarPid, 1) << "the first free spot, not the empty resource point";
    EXPECT_EQ(Entry(1), 1);
    EXPECT_EQ(Entry(101), 0);
    EXPECT_EQ(Entry(102), 2);
    EXPECT_EQ(Record().NCar, 1);

    // The spot search walks the list in order, and a freed spot is the first choice again.
    EXPECT_EQ(CarPark::Take(slot), 2);
    EXPECT_TRUE(CarPark::Free(slot, 1));
    EXPECT_EQ(CarPark::Take(slot), 1);
    EXPECT_FALSE(CarPark::Free(slot, 102)) << "a resource point is no spot to free";
    EXPECT_EQ(Entry(102), 2);
}

TEST_F(Vehicles, AParkedCarPaysAtOnceThenEveryTwentyFiveSecondsAndLeavesWithItsDriver) {
    struct Case {
        int64_t mbo;
        const char* shown;
    } cases[] = {{32, "6"}, {25000, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mbo);
        // The fixture is rebuilt by hand so each Mbo starts from a new game. Closing first and
        // opening second leaves one open fixture for the framework's own TearDown.
        TearDown();
        SetUp();
        OpenHomeWithArrivals(3).AcctonArchive.at(0).Mbo = c.mbo;
        EnterMain();  // no other arrivals
        ShopCar* car = MakeCar(1);
        PlayUntil(*car, 4);
        ASSERT_EQ(car->st, 4);
        for (ShopNpcMove* guest : engine->scene().FindComponents<ShopNpcMove>())
            eng::Destroy(guest->gameObject());  // the driver stays away
        // The first payment is still to come when state 4 is reached, so it falls after this
        // reading and belongs to the three expected below.
        const int64_t before = Record().Bo;
        std::vector<std::string> texts;  // each coin text as it appears (it fades by itself)
        size_t shownBefore = 0;
        // 3000 steps of 0.02 s are 60 s, long enough for the payment at 50 s and too short for one
        // at 75 s.
        for (int step = 0; step < 3000; ++step) {
            Play(eng::Time::fixedDeltaTime());
            std::vector<eng::Object*> panels;
            for (const auto& child : UiManager::_Instance->Canvas->children())
                if (child->name() == "GoldExpPanel") panels.push_back(child.get());
            // More panels than a step ago means a new one, and the newest is the last child of the
            // canvas.
            if (panels.size() > shownBefore)
                texts.push_back(panels.back()->Find("Bg/Text")->GetComponent<eng::Text>()->text);
            shownBefore = panels.size();
        }
        EXPECT_EQ(Record().Bo - before, 3 * (c.mbo / 5)) << "at once, at 25 s and at 50 s";
        const std::string shown = c.shown ? c.shown : Tools::Xians(c.mbo / 5);
        EXPECT_EQ(texts, std::vector<std::string>(3, shown));

        // Stands in for the driver's return, since the guests were destroyed above.
        car->UpCar();
        Play(30);
        EXPECT_EQ(Record().NCar, 0);
        EXPECT_EQ(Entry(1), 0);
        EXPECT_TRUE(engine->scene().FindComponents<ShopCar>().empty()) << "it drove off";
    }
}

TEST_F(Vehicles, AtTheCapAnArrivingCarSaysSoAndDrivesOffUncounted) {
    OpenHomeWithArrivals(3);
    EnterMain();
    Record().MCar = 3;
    ShopCar* first = MakeCar(1);
    PlayUntil(*first, 2);
    // Filled up by hand once the first car is at state 2, so the second meets a full park although
    // only one other car exists.
    Record().NCar = 3;
    ShopCar* late = MakeCar(1);
    PlayUntil(*late, 6);
    EXPECT_EQ(late->CarPid, 0);
    EXPECT_TRUE(late->gameObject()->Find("ND")) << "the driver's line";
    EXPECT_EQ(Record().NCar, 3);
    Play(30);
    EXPECT_EQ(engine->scene().FindComponents<ShopCar>().size(), 1u);
}

TEST_F(Vehicles, TheFlyingCarrierDropsOneGuestInFrontOfTheInnAndFliesOff) {
    OpenHomeWithArrivals(3);
    EnterMain();
    eng::Object* carrier = eng::Instantiate("Obj/Vehicle/Carrier");
    ASSERT_TRUE(carrier);
    // The reference turns empty when the object is destroyed, which a plain pointer could not
    // show.
    eng::Ref<eng::Object> alive = carrier;
    carrier->GetComponent<TuanMove>()->Init();
    Play(40);
    EXPECT_FALSE(alive) << "it removes itself at its exit point";
    int carried = 0;
    for (const Seen& seen : AllSeen()) carried += seen.inType == 10;
    EXPECT_EQ(carried, 1);
}

TEST(VehicleContent, ParkingRowsAreEnoughAndNeverShareAnIdWithAResourcePoint) {
    DataManager tables;
    for (int id = 1; id <= 10; ++id) tables.mappron.push_back({});
    for (int i = 0; i < 10; ++i) {
        ::MapPron& row = tables.mappron[size_t(i)];
        row.Id = i + 1;
        row.MapId = 100;
        row.PositionZ = 87.5f;
        row.RotationZ = 91.5f;
    }
    EXPECT_TRUE(CheckVehicleReferences(tables).empty());
    ::MapPron point = tables.mappron[0];
    // A copy, so adding it to the same table cannot leave it pointing at moved storage.
    point.Num = 4;  // a study point that reuses parking Id 1
    tables.mappron.push_back(point);
    tables.mappron[9].Num = 3;  // and one spot fewer than the largest cap
    const auto problems = CheckVehicleReferences(tables);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].reason.find("repeats the Id"), std::string::npos);
    EXPECT_NE(problems[1].reason.find("9 parking spots"), std::string::npos);
}
