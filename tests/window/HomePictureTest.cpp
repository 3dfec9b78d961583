// The home in a real window under Xvfb, from a save past the opening cutscene: the game is
// started, the enter button pressed, the home loaded, and the screenshot must show the HUD's
// pictures (the coin beside the coins, the hammer on the Build button), not flat labels.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "platform/core/Engine.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "window/XvfbGame.h"

namespace {

namespace fs = std::filesystem;

// Rectangles on a 1280 x 720 screen (canvas scale 1, top-left origin): the coin of the coin
// counter (40 x 40 centred at 52, 51.5) and the Build button's icon (34 x 34 centred at 578,
// 627).
struct Box {
    const char* name;
    int left, top, right, bottom;
};
constexpr Box kCoin{"the coin counter's coin", 34, 34, 70, 69};
constexpr Box kBuildIcon{"the Build button's icon", 563, 612, 593, 642};

// A used first slot of the local account whose opening cutscene was played, saved in `data`.
void SaveAtHome(const fs::path& data) {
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
    for (const ::MapReB& row : dm.mapreb) slot.completed.push_back({row.Id, row.NpcId, row.State});
    slot.PlayerPlot.push_back({1});
    Tools::UpdateAccount(*dm.Curret);
    engine.reset();
    Tools::AccountStr.clear();
}

int ColoursIn(const xvfb::Picture& p, const Box& b) {
    std::set<uint32_t> seen;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const unsigned char* c = p.At(x, y);
            seen.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
        }
    return int(seen.size());
}

TEST(HomePicture, TheHudShowsPicturesForTheCoinsAndItsButtons) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the home is not checked";
    fs::path dir = fs::temp_directory_path() / ("homestead-home-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveAtHome(dir / "data");
    std::ofstream(dir / "home.play") << "wait 3.2\n"
                                        "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
                                        "frames 60\n"
                                        "wait 3\n"
                                        "expect Canvas/MainPanel/Bg/Bu active true\n";
    fs::path shot = dir / "home.png";
    ASSERT_EQ(xvfb::RunGame("--assets " + xvfb::Quoted(HOMESTEAD_ASSETS_DIR) + " --data-dir " +
                                xvfb::Quoted(dir / "data") + " --play " +
                                xvfb::Quoted(dir / "home.play") + " --screenshot " +
                                xvfb::Quoted(shot) + " --seconds 1",
                            dir / "out.txt"),
              0)
        << "the game failed; see " << (dir / "out.txt");
    xvfb::Picture p = xvfb::Load(shot);
    ASSERT_TRUE(p.pixels) << "no readable PNG at " << shot;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    for (const Box& box : {kCoin, kBuildIcon}) {
        SCOPED_TRACE(box.name);
        // A picture has shading and edges: dozens of colours where a label has two or three.
        EXPECT_GT(ColoursIn(p, box), 40);
    }
    int gold = 0;
    for (int y = kCoin.top; y < kCoin.bottom; ++y)
        for (int x = kCoin.left; x < kCoin.right; ++x) {
            const unsigned char* c = p.At(x, y);
            if (c[0] > 230 && c[1] > 140 && c[1] < 215 && c[2] < 110) ++gold;
        }
    EXPECT_GT(gold, 300) << "the coin is drawn in its own gold";
    fs::remove_all(dir);
}

}  // namespace
