// The home in a real window under Xvfb, from a save past the opening cutscene: the game is
// started, the enter button pressed, the home loaded, and the screenshot must show the HUD's
// pictures (the coin beside the coins, the hammer on the Build button), not flat labels.
#include "window/SavedGameShot.h"

namespace {

// Rectangles on a 1280 x 720 screen (canvas scale 1, top-left origin): the coin of the coin
// counter (40 x 40 centred at 52, 51.5) and the Build button's icon (34 x 34 centred at 578,
// 627).
struct Box {
    const char* name;
    int left, top, right, bottom;
};
constexpr Box kCoin{"the coin counter's coin", 34, 34, 70, 69};
constexpr Box kBuildIcon{"the Build button's icon", 563, 612, 593, 642};

TEST(HomePicture, TheHudShowsPicturesForTheCoinsAndItsButtons) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the home is not checked";
    xvfb::SavedGameShot run("home");
    xvfb::SaveUsedSlot(run.data());
    const xvfb::Picture p = run.Play(
        "wait 3.2\n"
        "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
        "frames 60\n"
        "wait 3\n"
        "expect Canvas/MainPanel/Bg/Bu active true\n");
    ASSERT_TRUE(p.pixels);
    for (const Box& box : {kCoin, kBuildIcon}) {
        SCOPED_TRACE(box.name);
        // A picture has shading and edges: dozens of colours where a label has two or three.
        EXPECT_GT(xvfb::ColoursIn(p, box.left, box.top, box.right, box.bottom), 40);
    }
    int gold = 0;
    for (int y = kCoin.top; y < kCoin.bottom; ++y)
        for (int x = kCoin.left; x < kCoin.right; ++x) {
            const unsigned char* c = p.At(x, y);
            if (c[0] > 230 && c[1] > 140 && c[1] < 215 && c[2] < 110) ++gold;
        }
    EXPECT_GT(gold, 300) << "the coin is drawn in its own gold";
}

}  // namespace
