// The harbour's square lot in a real window under Xvfb, flown to from the home: after a touch on
// the lot the screenshot shows the red grid over the ground with the touched cell lit yellow.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "window/XvfbGame.h"

namespace {

namespace fs = std::filesystem;

// Screen points of the harbour's camera (1280 x 720): the lot spans about x 860..1240 and
// y 180..350 (top-left origin); the touched cell (14, 14) lies round (1030, 242).
constexpr int kCellX = 1030, kCellY = 242;

bool Red(const unsigned char* p) {
    return p[0] > 190 && p[1] < 80 && p[2] < 80;
}

TEST(GridPicture, TheLotShowsItsGridWithTheTouchedCellLit) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the grid is not checked";
    fs::path dir = fs::temp_directory_path() / ("homestead-grid-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string assets = HOMESTEAD_ASSETS_DIR;
    std::ofstream(dir / "grid.play") << "include " << assets << "/play/enter.play\n"
                                     << "tap Canvas/MainPanel/Bg/WMap\n"
                                        "tap Canvas/WMapPanel/Bg/Scroll View/Viewport/Content/"
                                        "Map201\n"
                                        "tap Canvas/WMapPanel/Bg/FeiBtn\n"
                                        "wait 3\n"
                                        "until Canvas/MainPanel active true 30\n"
                                        "touch 1032 475\n"
                                        "frames 3\n";
    fs::path shot = dir / "grid.png";
    const std::string save =
        std::string(HOMESTEAD_SOURCE_DIR) + "/../tests/play/data/travel.save.json";
    ASSERT_EQ(
        xvfb::RunGame("--assets " + xvfb::Quoted(assets) + " --data-dir " +
                          xvfb::Quoted(dir / "data") + " --save " + xvfb::Quoted(save) +
                          " --clock 2026-12-27T11:00:00 --play " + xvfb::Quoted(dir / "grid.play") +
                          " --screenshot " + xvfb::Quoted(shot) + " --seconds 1",
                      dir / "out.txt"),
        0)
        << "the game failed; see " << (dir / "out.txt");
    xvfb::Picture p = xvfb::Load(shot);
    ASSERT_TRUE(p.pixels) << "no readable PNG at " << shot;
    int red = 0;
    for (int y = 180; y < 350; ++y)
        for (int x = 860; x < 1130; ++x) red += Red(p.At(x, y));
    EXPECT_GT(red, 400) << "the grid's red lines over the lot";
    std::array<int, 3> cell{0, 0, 0};
    for (int y = kCellY - 4; y <= kCellY + 4; ++y)
        for (int x = kCellX - 4; x <= kCellX + 4; ++x)
            for (int c = 0; c < 3; ++c) cell[size_t(c)] += p.At(x, y)[c];
    for (int& c : cell) c /= 81;
    EXPECT_GT(cell[0], 160) << "the lit cell is yellow";
    EXPECT_GT(cell[1], 140);
    EXPECT_LT(cell[2], 90);
    fs::remove_all(dir);
}

}  // namespace
