// The work bar in a real window under Xvfb, from a save left in the Harbour: the camp's Out, the
// circle to the pine tree, Look and Work, and two seconds into the first 4 s swing the bar over
// the figure is drawn about half filled.
#include <cstdlib>

#include "window/SavedGameShot.h"

namespace {

// The slider's fill colour, and where on screen the figure stands after its circle (the rig
// comes over it): the bar is looked for in this band only, clear of the HUD's own bars.
constexpr unsigned char kFill[3] = {88, 170, 96};
constexpr int kLeft = 320, kRight = 960, kTop = 120, kBottom = 600;

bool IsFill(const unsigned char* c) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(c[i]) - int(kFill[i])) > 6) return false;
    return true;
}

// The longest run of fill-coloured pixels along one row of the band, and its row.
struct FillRun {
    int length = 0, row = -1, first = -1;
};
FillRun LongestFill(const xvfb::Picture& p) {
    FillRun best;
    for (int y = kTop; y < kBottom; ++y) {
        int length = 0;
        for (int x = kLeft; x < kRight; ++x) {
            length = IsFill(p.At(x, y)) ? length + 1 : 0;
            if (length > best.length) best = {length, y, x - length + 1};
        }
    }
    return best;
}

TEST(WorkBarPicture, HalfwayThroughASwingTheBarOverTheFigureIsHalfFull) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the work bar is not checked";
    xvfb::SavedGameShot run("workbar");
    xvfb::SaveUsedSlot(run.data(), "Map201", 10);
    const xvfb::Picture p = run.Play(
        "wait 3.2\n"
        "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
        "until Canvas/MainPanel active true 30\n"
        "tap Canvas/Camp/Bg/Out\n"
        "tap 50\n"
        "tap Canvas/MatrixPanel/Bg/Content/Circle37\n"
        "frames 2\n"
        "tap Canvas/Camp/Bg/Find\n"
        "tap Canvas/Camp/Bg/Work\n"
        "expect Canvas/ReadPanel active true\n"
        "wait 1\n");
    ASSERT_TRUE(p.pixels);
    // The bar is 160 wide: half of it filled, less the knob that sits on the fill's end.
    const FillRun fill = LongestFill(p);
    EXPECT_GT(fill.length, 50) << "row " << fill.row << " from " << fill.first;
    EXPECT_LT(fill.length, 100) << "row " << fill.row << " from " << fill.first;
}

}  // namespace
