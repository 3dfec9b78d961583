// Guests made by the spawners in the home: the door, the seats, the fees and the way out.
#include <cstdint>
#include <set>
#include <tuple>

#include "guests/GuestFixture.h"
#include "guests/Room.h"

namespace {

class Guests : public GuestFixture {};

constexpr int64_t kDoorFee = 32;  // a new game's base payment
constexpr int64_t kSeatFee = 3;   // 32 / 10 with no tip levels
constexpr int64_t kCarFee = 6;    // 32 / 5, each 25 s a car stands parked

}  // namespace

TEST_F(Guests, WithThreeRoomsOpenAGuestPaysAtTheDoorSitsPaysPerActivityAndLeaves) {
    ::Archive& record = OpenHome(3);
    const int64_t before = record.Bo;
    ShopDeal::QiaoNpc();
    Play(150);
    const auto seen = AllSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].letIn);
    EXPECT_GE(seen[0].room, 1) << "the front hall takes no guests";
    EXPECT_LT(seen[0].room, 3) << "only built rooms are drawn";
    EXPECT_GE(seen[0].activities, 1);
    EXPECT_LE(seen[0].activities, 4);
    EXPECT_TRUE(seen[0].removed);
    EXPECT_EQ(record.Bo - before, kDoorFee + kSeatFee * seen[0].activities);
    EXPECT_EQ(record.NPp, 0) << "the guest is no longer counted once it has left";
    for (int k = 1; k < 3; ++k) {
        auto* room = Root("Brt")->Find(std::to_string(k))->GetComponent<Room>();
        ASSERT_TRUE(room);
        EXPECT_EQ(room->NowNpc, 0) << "room " << k;
    }
}

TEST_F(Guests, AFullInnOrNoOpenRoomTurnsGuestsBackAtTheDoorWithoutPayment) {
    struct Case {
        int rooms;
        int inside;
    } cases[] = {{3, 12}, {0, 0}, {1, 0}};  // full; no room; only the front hall
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        TearDown();
        SetUp();
        seenBy.clear();
        finished.clear();
        ::Archive& record = OpenHome(c.rooms);
        ShopDeal::TanNpc();  // the count was settled as the home opened: none
        record.NPp = c.inside;
        const int64_t before = record.Bo;
        Play(90);
        const auto seen = AllSeen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].turnedBack);
        EXPECT_FALSE(seen[0].letIn);
        EXPECT_TRUE(seen[0].removed) << "it walks the lane to its leaving point";
        EXPECT_EQ(record.Bo, before);
        EXPECT_EQ(record.NPp, c.inside);
    }
}

TEST_F(Guests, ACountLeftInTheSaveIsSettledToTheGuestsTheSceneHolds) {
    ::Data& slot = StartNewGame();
    slot.completed.at(1) = {1, 30, 1};
    slot.AcctonArchive.at(0).RoomId = 2;
    slot.AcctonArchive.at(0).NPp = 12;  // guests of an earlier visit, who were never saved
    EnterMain();
    ShopDeal::ZhenNpc();
    EXPECT_EQ(Record().NPp, 0);
    Play(60);
    ASSERT_EQ(AllSeen().size(), 1u);
    EXPECT_TRUE(AllSeen()[0].letIn) << "the inn is not full of guests who no longer exist";
}

TEST_F(Guests, TheRoomDrawSendsGuestsOnlyToBuiltRoomsWithAFreeSeat) {
    ::Archive& record = OpenHome(3);  // the front hall and guest rooms 1 and 2 stand
    auto* room1 = Root("Brt")->Find("1")->GetComponent<Room>();
    ASSERT_TRUE(room1);
    struct Case {
        const char* what;
        int open, takenInRoom1;
        std::set<int> expected;  // -1: no room, the guest is turned back
    } cases[] = {{"only the front hall open", 1, 0, {-1}},
                 {"both guest rooms", 3, 0, {1, 2}},
                 {"ten open, two built", 10, 0, {1, 2}},
                 {"room 1 full", 3, room1->MaxNpc, {2}}};
    for (const Case& c : cases) {
        record.RoomId = c.open;
        room1->NowNpc = c.takenInRoom1;
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            engine->clock().Advance(0.0137);
            ShopDeal::InitC(0);
            drawn.insert(ShopDeal::id);
            if (ShopDeal::id < 0) continue;
            EXPECT_FALSE(ShopDeal::Positions.empty()) << c.what;
            EXPECT_FALSE(ShopDeal::LeavePositions.empty()) << c.what;
        }
        EXPECT_EQ(drawn, c.expected) << c.what;
    }
    room1->NowNpc = 0;
}

TEST_F(Guests, CoinsPaidOverTwoMinutesOfSpawnersMatchTheFees) {
    ::Archive& record = OpenHome(3);
    const int64_t before = record.Bo;
    for (int tick = 0; tick < 12; ++tick) {  // the four tickers, one guest each every 10 s
        ShopDeal::QiaoNpc();
        ShopDeal::ZhenNpc();
        ShopDeal::TanNpc();
        ShopDeal::FeiNpc();
        Play(10);
    }
    int letIn = 0, activities = 0;
    for (const Seen& seen : AllSeen()) {
        letIn += seen.letIn;
        activities += seen.activities;
        if (seen.letIn) {
            EXPECT_GE(seen.room, 1);
            EXPECT_LT(seen.room, 3);
        }
    }
    EXPECT_EQ(Spawned(), 48);
    EXPECT_GT(letIn, 0);
    EXPECT_LE(record.NPp, record.MPp);
    EXPECT_EQ(record.Bo - before,
              kDoorFee * letIn + kSeatFee * activities + kCarFee * CarPayments());
}

TEST_F(Guests, APaymentToAPurseBeyondTheCapNeverWrapsTheBalance) {
    ::Archive& record = OpenHome(3);
    ShopDeal::QiaoNpc();
    record.Bo = INT64_MAX - 1;
    Play(60);
    ASSERT_TRUE(AllSeen().at(0).letIn);
    EXPECT_EQ(record.Bo, INT64_MAX - 1);
}

// The operations the guest keeps for the orders panel and for templates: a seated guest's timed
// way out, the activity time by room, the order written to the inn's record and the tour's
// first step.
TEST_F(Guests, ASeatedGuestsTimedWayOutOrderAndTourFollowTheirRules) {
    ::Archive& record = OpenHome(3);
    ShopDeal::QiaoNpc();
    ShopNpcMove* guest = nullptr;
    for (int i = 0; i < 50 * 120 && !(guest && guest->st == 5); ++i) {
        engine->Frame(eng::Time::fixedDeltaTime());
        auto guests = engine->scene().FindComponents<ShopNpcMove>();
        guest = guests.empty() ? nullptr : guests.front();
    }
    ASSERT_TRUE(guest && guest->st == 5) << "the guest sits down";
    auto* room = Root("Brt")->Find(std::to_string(guest->MyRoom))->GetComponent<Room>();
    ASSERT_EQ(room->NowNpc, 1);
    for (auto [number, seconds] : {std::pair{3, 8}, {4, 10}, {6, 4}, {10, 20}, {5, 5}}) {
        const int kept = guest->MyRoom;
        guest->MyRoom = number;
        EXPECT_EQ(guest->RoomTi(), seconds) << "room " << number;
        guest->MyRoom = kept;
    }
    guest->DoTime = 1000;  // the activity would outlast the timed way out
    guest->StartRoutine(guest->byTimeSubtract(2));
    Play(1.5f);
    EXPECT_EQ(guest->st, 5);
    Play(1.0f);
    EXPECT_EQ(guest->st, 3) << "after two whole seconds the guest leaves its seat";
    EXPECT_EQ(room->NowNpc, 0);
    EXPECT_EQ(guest->gameObject()->parent(), nullptr);
    EXPECT_EQ(guest->RoutineCount(), 0u);

    // The order: the inn's record of the guest's inn id is marked as ordered.
    ::Data& slot = *UiManager::_Instance->playerdata;
    slot.shopinn = {{1, 0, 0, 0, 0, 0}};
    guest->id = 1;
    guest->DealGoods();
    EXPECT_EQ(slot.shopinn[0].State, 3);
    EXPECT_EQ(slot.shopinn[0].Index, 1);

    // The tour starts up the rooms only in a home of four rooms or more.
    for (auto [open, state, direction] : {std::tuple{3, 3, 0}, {4, 6, 1}}) {
        record.RoomId = open;
        guest->fx = 0;
        guest->MyRoom = 1;
        guest->Leoron();
        EXPECT_EQ(guest->st, state) << open << " rooms";
        EXPECT_EQ(guest->fx, direction) << open << " rooms";
    }
    EXPECT_EQ(guest->TuRoom, 2);
}
