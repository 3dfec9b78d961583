// The inn's income over a stretch of game time, with every arrival the home schedules: what a
// player earns as rooms open, without tapping anything.
#include <cstdint>
#include <iostream>

#include "guests/GuestFixture.h"

namespace {

constexpr float kStretch = 900;  // a quarter of a game hour for each home

class InnIncome : public GuestFixture {
protected:
    // Coins earned in `seconds` with the front hall and the first `rooms` - 1 guest rooms.
    int64_t EarnedWith(int rooms, float seconds) {
        ::Data& slot = StartNewGame();
        for (int k = 1; k < rooms; ++k) slot.completed.at(size_t(k)) = {k, 29 + k, 1};
        slot.AcctonArchive.at(0).RoomId = rooms;
        EnterMainWithArrivals();
        const int64_t before = Record().Bo;
        engine->RunSeconds(seconds);
        return Record().Bo - before;
    }
};

}  // namespace

TEST_F(InnIncome, NothingIsEarnedBeforeTheFirstGuestRoomAndEachRoomRaisesTheIncome) {
    int64_t previous = -1;
    for (int rooms : {1, 3, 6, 10}) {
        const int64_t earned = EarnedWith(rooms, kStretch);
        std::cout << rooms << " rooms: " << earned * int64_t(3600 / kStretch)
                  << " coins a game hour\n";
        if (rooms == 1) {
            EXPECT_EQ(earned, 0) << "only the front hall: guests and cars move on unpaid";
        } else {
            EXPECT_GT(earned, previous) << rooms << " rooms";
        }
        previous = earned;
    }
}
