// The harbour in a real window under Xvfb, from a save left there: the enter button opens the
// harbour, a tap sends the boat out, and the screenshot shows the bay with the boat out at its
// far point and open water at its mooring.
#include <array>

#include "window/SavedGameShot.h"

namespace {

// Screen points (1280 x 720, top-left origin) of the harbour's camera: the boat's far point
// (10, 2, 10), its mooring (28, 2, 16) and open water of the bay (32, 2, 10).
struct Point {
    const char* name;
    int x, y;
};
constexpr Point kBoatOut{"the boat out", 324, 556};
constexpr Point kMooring{"the mooring", 775, 434};
constexpr Point kBay{"the bay", 902, 564};

// The mean colour of a 9 x 9 square round the point.
std::array<int, 3> Around(const xvfb::Picture& p, const Point& at) {
    std::array<int, 3> sum{0, 0, 0};
    for (int y = at.y - 4; y <= at.y + 4; ++y)
        for (int x = at.x - 4; x <= at.x + 4; ++x)
            for (int c = 0; c < 3; ++c) sum[size_t(c)] += p.At(x, y)[c];
    for (int& s : sum) s /= 81;
    return sum;
}

bool Water(const std::array<int, 3>& c) {
    return c[2] > c[0] + 40 && c[2] > c[1];
}

TEST(HarbourPicture, TheBoatIsOutInTheBay) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the harbour is not checked";
    xvfb::SavedGameShot run("harbour");
    xvfb::SaveUsedSlot(run.data(), "Map201");
    const xvfb::Picture p = run.Play(
        "wait 3.2\n"
        "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
        "frames 60\n"
        "wait 3\n"
        "tap Boat/Deck\n"
        "wait 6\n"
        "expect Canvas/MainPanel active true\n");
    ASSERT_TRUE(p.pixels);
    EXPECT_TRUE(Water(Around(p, kBay))) << kBay.name;
    EXPECT_TRUE(Water(Around(p, kMooring))) << kMooring.name << " is open water";
    const std::array<int, 3> boat = Around(p, kBoatOut);
    EXPECT_FALSE(Water(boat)) << kBoatOut.name << ": its wooden hull";
    EXPECT_GT(boat[0], boat[2]) << kBoatOut.name;
}

}  // namespace
