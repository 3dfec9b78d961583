// Guests made by the spawners in the home: the door, the seats, the fees and the way out.
#include <cstdint>
#include <set>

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
    EXPECT_GE(seen[0].room, 0);
    EXPECT_LT(seen[0].room, 3) << "only built rooms are drawn";
    EXPECT_GE(seen[0].activities, 1);
    EXPECT_LE(seen[0].activities, 4);
    EXPECT_TRUE(seen[0].removed);
    EXPECT_EQ(record.Bo - before, kDoorFee + kSeatFee * seen[0].activities);
    EXPECT_EQ(record.NPp, 0) << "the guest is no longer counted once it has left";
    for (int k = 0; k < 3; ++k) {
        auto* room = Root("Brt")->Find(std::to_string(k))->GetComponent<Room>();
        ASSERT_TRUE(room);
        EXPECT_EQ(room->NowNpc, 0) << "room " << k;
    }
}

TEST_F(Guests, AFullInnOrNoOpenRoomTurnsGuestsBackAtTheDoorWithoutPayment) {
    struct Case {
        int rooms;
        int inside;
    } cases[] = {{3, 12}, {0, 0}};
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
    slot.completed.at(0) = {0, 2, 1};
    slot.AcctonArchive.at(0).RoomId = 1;
    slot.AcctonArchive.at(0).NPp = 12;  // guests of an earlier visit, who were never saved
    EnterMain();
    ShopDeal::ZhenNpc();
    EXPECT_EQ(Record().NPp, 0);
    Play(60);
    ASSERT_EQ(AllSeen().size(), 1u);
    EXPECT_TRUE(AllSeen()[0].letIn) << "the inn is not full of guests who no longer exist";
}

TEST_F(Guests, TheRoomDrawSendsGuestsOnlyToRoomsThatAreBuilt) {
    ::Archive& record = OpenHome(3);
    for (int open : {1, 3, 10}) {
        record.RoomId = open;
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i) {
            engine->clock().Advance(0.0137);
            ShopDeal::InitC(0);
            drawn.insert(ShopDeal::id);
            EXPECT_FALSE(ShopDeal::Positions.empty());
            EXPECT_FALSE(ShopDeal::LeavePositions.empty());
        }
        EXPECT_EQ(int(drawn.size()), open);
        EXPECT_EQ(*drawn.begin(), 0);
        EXPECT_EQ(*drawn.rbegin(), open - 1);
    }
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
