// The game in a real window under Xvfb: the start-up scene of a small fixture (a camera, a box,
// a canvas with a coloured banner and a label) is run for a second of game time and written as
// a PNG by --screenshot. The picture must show the world and the label's text.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "window/XvfbGame.h"

namespace {

namespace fs = std::filesystem;

// The label's rectangle on a 1280 x 720 screen (top-left origin): 600 x 100 canvas units
// centred 200 above the screen's centre.
constexpr int kLabelLeft = 340, kLabelTop = 110, kLabelWidth = 600, kLabelHeight = 100;

bool IsTextColour(const unsigned char* p) {
    return p[0] > 200 && p[1] > 170 && p[2] < 90;  // the label's yellow
}

TEST(WindowScreenshot, StartUpSceneShowsTheWorldAndTheCanvasText) {
    if (!xvfb::Available())
        GTEST_SKIP() << "Xvfb cannot start here (xvfb-run is missing or failed): the window "
                        "screenshot is not checked";
    fs::path dir = fs::temp_directory_path() / ("homestead-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path shot = dir / "start.png";
    ASSERT_EQ(xvfb::RunGame("--assets " + xvfb::Quoted(fs::path(HOMESTEAD_TEST_DATA) / "assets") +
                                " --data-dir " + xvfb::Quoted(dir / "data") + " --screenshot " +
                                xvfb::Quoted(shot) + " --seconds 1",
                            dir / "out.txt"),
              0)
        << "the game failed; see " << (dir / "out.txt");

    xvfb::Picture p = xvfb::Load(shot);
    ASSERT_TRUE(p.pixels) << "no readable PNG at " << shot;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);

    // Not blank: the sky, the ground and the box's faces give many colours across the picture.
    int changes = 0;
    for (int y = 0; y < p.height; y += 8)
        for (int x = 8; x < p.width; x += 8)
            if (std::memcmp(p.At(x, y), p.At(x - 8, y), 3) != 0) ++changes;
    EXPECT_GT(changes, 200) << "the picture is (nearly) one colour";

    int textPixels = 0, textOutside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!IsTextColour(p.At(x, y))) continue;
            bool inside = x >= kLabelLeft && x < kLabelLeft + kLabelWidth && y >= kLabelTop &&
                          y < kLabelTop + kLabelHeight;
            ++(inside ? textPixels : textOutside);
        }
    EXPECT_GT(textPixels, 400) << "the label's text is not drawn inside its rectangle";
    EXPECT_EQ(textOutside, 0) << "text-coloured pixels outside the label";
    fs::remove_all(dir);
}

}  // namespace
