// The sleep panel in a real window under Xvfb, from a save left in the Harbour: the camp's Out,
// the circle to the hammock, Look, Use and the sleep button. Asleep, the HUD is gone, the energy
// bar is drawn nearly full (199 or 200 of 200) and the four dreams stand down the right edge, each
// a button of its own, clear of the bar.
#include <cstdlib>

#include "window/SavedGameShot.h"

namespace {

constexpr unsigned char kFill[3] = {88, 170, 96};       // a slider's fill
constexpr unsigned char kDream[3] = {89, 77, 153};      // the dreams' buttons
constexpr int kBarTop = 491, kBarBottom = 519;          // the bar's band on screen
constexpr int kDreamsLeft = 1035, kDreamsRight = 1265;  // the dreams' column
constexpr int kDreamTops[] = {350, 440, 530, 620};      // each 80 high

bool Near(const unsigned char* c, const unsigned char* want) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(c[i]) - int(want[i])) > 8) return false;
    return true;
}

// The longest run of `colour` along one row between `top` and `bottom`, over the whole width.
int LongestRun(const xvfb::Picture& p, const unsigned char* colour, int top, int bottom) {
    int best = 0;
    for (int y = top; y < bottom; ++y) {
        int length = 0;
        for (int x = 0; x < 1280; ++x) {
            length = Near(p.At(x, y), colour) ? length + 1 : 0;
            best = std::max(best, length);
        }
    }
    return best;
}

int CountIn(const xvfb::Picture& p, const unsigned char* colour, int left, int top, int right,
            int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += Near(p.At(x, y), colour) ? 1 : 0;
    return n;
}

TEST(SleepPanelPicture, AsleepTheBarIsNearlyFullAndTheFourDreamsStandClearOfIt) {
    if (!xvfb::Available())
        GTEST_SKIP() << "Xvfb cannot start here: the sleep panel is not checked";
    xvfb::SavedGameShot run("sleep");
    xvfb::SaveUsedSlot(run.data(), "Map201", 10);
    const xvfb::Picture p = run.Play(
        "wait 3.2\n"
        "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
        "until Canvas/MainPanel active true 30\n"
        "tap Canvas/Camp/Bg/Out\n"
        "tap 50\n"
        "tap Canvas/MatrixPanel/Bg/Content/Circle47\n"
        "frames 2\n"
        "tap Canvas/Camp/Bg/Find\n"
        "tap Canvas/Camp/Bg/Use\n"
        "expect Canvas/SleepPanel active true\n"
        "tap Canvas/SleepPanel/SleepBtn\n"
        "expect Canvas/MainPanel active false\n"
        "wait 0.5\n");
    ASSERT_TRUE(p.pixels);
    // The bar is 420 wide; 199 or 200 of 200 fills nearly all of it, less the knob.
    const int fill = LongestRun(p, kFill, kBarTop, kBarBottom);
    EXPECT_GT(fill, 360);
    EXPECT_LE(fill, 420);
    for (int top : kDreamTops) {
        SCOPED_TRACE("the dream at " + std::to_string(top));
        EXPECT_GT(CountIn(p, kDream, kDreamsLeft, top + 4, kDreamsRight, top + 76), 9000)
            << "its button is drawn";
        EXPECT_EQ(CountIn(p, kDream, kDreamsLeft, top + 83, kDreamsRight, top + 87), 0)
            << "a gap below it";
    }
    EXPECT_EQ(CountIn(p, kFill, kDreamsLeft, kDreamTops[0], kDreamsRight, kDreamTops[3] + 80), 0)
        << "the bar stays clear of the dreams";
}

}  // namespace
