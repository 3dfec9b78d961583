// The day cycle in a real window under Xvfb, from a save in the home: the HUD's day button, then
// a screenshot in the full light of the morning (100 s) and one in the night (270 s), when the
// sun is down and the sky's grey dims what is left. The home's world is darker at night.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "window/XvfbGame.h"

namespace {

namespace fs = std::filesystem;

// The mean brightness of the world between the HUD's columns and rows.
double WorldBrightness(const xvfb::Picture& p) {
    double sum = 0;
    int n = 0;
    for (int y = 180; y < 520; y += 4)
        for (int x = 300; x < 980; x += 4, ++n)
            for (int c = 0; c < 3; ++c) sum += p.At(x, y)[c];
    return sum / (3.0 * n);
}

double BrightnessAfter(const fs::path& dir, int seconds) {
    const std::string name = "day" + std::to_string(seconds);
    std::ofstream(dir / (name + ".play"))
        << "include " << HOMESTEAD_ASSETS_DIR << "/play/enter.play\n"
        << "tap Canvas/MainPanel/Bg/DayBtn\n"
        << "wait " << seconds << "\n";
    fs::remove_all(dir / name);
    const fs::path shot = dir / (name + ".png");
    EXPECT_EQ(xvfb::RunGame("--assets " + xvfb::Quoted(HOMESTEAD_ASSETS_DIR) + " --data-dir " +
                                xvfb::Quoted(dir / name) + " --save " +
                                xvfb::Quoted(fs::path(HOMESTEAD_SOURCE_DIR) /
                                             "../tests/play/data/travel.save.json") +
                                " --clock 2026-12-27T11:00:00 --play " +
                                xvfb::Quoted(dir / (name + ".play")) + " --screenshot " +
                                xvfb::Quoted(shot) + " --seconds 0.2",
                            dir / (name + ".txt")),
              0)
        << "the game failed; see " << (dir / (name + ".txt"));
    xvfb::Picture p = xvfb::Load(shot);
    EXPECT_TRUE(p.pixels) << "no readable PNG at " << shot;
    return p.pixels ? WorldBrightness(p) : -1;
}

TEST(DayNightPicture, TheNightIsDarkerThanTheMorning) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the night is not checked";
    fs::path dir = fs::temp_directory_path() / ("homestead-daynight-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const double morning = BrightnessAfter(dir, 100);
    const double night = BrightnessAfter(dir, 270);
    ASSERT_GT(morning, 0);
    ASSERT_GE(night, 0);
    EXPECT_LT(night, morning * 0.5) << "morning " << morning << ", night " << night;
    fs::remove_all(dir);
}

}  // namespace
