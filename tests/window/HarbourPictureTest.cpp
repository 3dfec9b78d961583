// The harbour in a real window under Xvfb, from a save left there: the enter button opens the
// harbour, a tap sends the boat out, and the screenshot shows the bay with the boat out at its
// far point and open water at its mooring.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "window/XvfbGame.h"

namespace {

namespace fs = std::filesystem;

// Screen points (1280 x 720, top-left origin) of the harbour's camera: the boat's far point
// (10, 2, 10), its mooring (28, 2, 16) and open water of the bay (32, 2, 10).
struct Point {
    const char* name;
    int x, y;
};
constexpr Point kBoatOut{"the boat out", 324, 556};
constexpr Point kMooring{"the mooring", 775, 434};
constexpr Point kBay{"the bay", 902, 564};

// A used first slot past the opening cutscene whose last scene was the harbour, saved in `data`.
void SaveInHarbour(const fs::path& data) {
    Tools::AccountStr.clear();
    eng::EngineOptions o;
    o.assetsDir = HOMESTEAD_ASSETS_DIR;
    o.dataDir = data;
    auto engine = std::make_unique<eng::Engine>(o);
    ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
    engine->RunFrames(1);
    DataManager& dm = *DataManager::_Instance;
    ASSERT_FALSE(dm.acc.empty());
    dm.Curret.Choose(0);
    dm.Curret->AcctonDataId = 1;
    ::Data& slot = dm.Curret->AcctonData.at(0);
    slot.Type = 1;
    slot.AcctonArchive.assign(1, ::Archive{});
    slot.AcctonArchive[0].PlayerSence = "Map201";
    for (const ::MapReB& row : dm.mapreb) slot.completed.push_back({row.Id, row.NpcId, row.State});
    slot.PlayerPlot.push_back({1});
    Tools::UpdateAccount(*dm.Curret);
    engine.reset();
    Tools::AccountStr.clear();
}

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
    fs::path dir = fs::temp_directory_path() / ("homestead-harbour-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveInHarbour(dir / "data");
    std::ofstream(dir / "harbour.play") << "wait 3.2\n"
                                           "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
                                           "frames 60\n"
                                           "wait 3\n"
                                           "tap Boat/Deck\n"
                                           "wait 6\n"
                                           "expect Canvas/MainPanel active true\n";
    fs::path shot = dir / "harbour.png";
    ASSERT_EQ(xvfb::RunGame("--assets " + xvfb::Quoted(HOMESTEAD_ASSETS_DIR) + " --data-dir " +
                                xvfb::Quoted(dir / "data") + " --play " +
                                xvfb::Quoted(dir / "harbour.play") + " --screenshot " +
                                xvfb::Quoted(shot) + " --seconds 1",
                            dir / "out.txt"),
              0)
        << "the game failed; see " << (dir / "out.txt");
    xvfb::Picture p = xvfb::Load(shot);
    ASSERT_TRUE(p.pixels) << "no readable PNG at " << shot;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    EXPECT_TRUE(Water(Around(p, kBay))) << kBay.name;
    EXPECT_TRUE(Water(Around(p, kMooring))) << kMooring.name << " is open water";
    const std::array<int, 3> boat = Around(p, kBoatOut);
    EXPECT_FALSE(Water(boat)) << kBoatOut.name << ": its wooden hull";
    EXPECT_GT(boat[0], boat[2]) << kBoatOut.name;
    fs::remove_all(dir);
}

}  // namespace
