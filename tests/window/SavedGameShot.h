#pragma once
// A window test's run from a saved game: a used first slot past the opening cutscene saved in a
// fresh folder, a play script played on it in a real window under Xvfb, and the 1280 x 720
// screenshot it leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "window/XvfbGame.h"

namespace xvfb {

// A used first slot of the local account whose opening cutscene was played, saved in `data`;
// with a `scene`, the slot last played there; with `hp`, a player who can stand in the wilds
// (a figure without hit points falls as it comes out).
inline void SaveUsedSlot(const std::filesystem::path& data, const char* scene = nullptr,
                         int hp = 0) {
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
    if (scene) slot.AcctonArchive[0].PlayerSence = scene;
    slot.AcctonArchive[0].Hp = slot.AcctonArchive[0].MaxHp = hp;
    for (const ::MapReB& row : dm.mapreb) slot.completed.push_back({row.Id, row.NpcId, row.State});
    slot.PlayerPlot.push_back({1});
    Tools::UpdateAccount(*dm.Curret);
    engine.reset();
    Tools::AccountStr.clear();
}

// A run in a folder of its own under the temporary directory, removed at the end unless the test
// failed (its output stays there to read).
class SavedGameShot {
public:
    explicit SavedGameShot(const std::string& name)
        : name_(name),
          dir_(std::filesystem::temp_directory_path() /
               ("homestead-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~SavedGameShot() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir_);
    }
    SavedGameShot(const SavedGameShot&) = delete;
    SavedGameShot& operator=(const SavedGameShot&) = delete;

    std::filesystem::path data() const { return dir_ / "data"; }

    // Plays `script` on the saved game in a window, with the game's further `options` (such as
    // its clock); the screenshot, or no pixels (with the failure reported) when the game failed
    // or left no 1280 x 720 picture.
    Picture Play(const std::string& script, const std::string& options = "") const {
        const std::filesystem::path play = dir_ / (name_ + ".play");
        const std::filesystem::path shot = dir_ / (name_ + ".png");
        const std::filesystem::path out = dir_ / "out.txt";
        std::ofstream(play) << script;
        const int code = RunGame("--assets " + Quoted(HOMESTEAD_ASSETS_DIR) + " --data-dir " +
                                     Quoted(data()) + " --play " + Quoted(play) + " --screenshot " +
                                     Quoted(shot) + " --seconds 1 " + options,
                                 out);
        Picture p;
        if (code != 0) {
            ADD_FAILURE() << "the game failed (" << code << "); see " << out;
            return p;
        }
        p = Load(shot);
        if (!p.pixels)
            ADD_FAILURE() << "no readable PNG at " << shot;
        else if (p.width != 1280 || p.height != 720)
            ADD_FAILURE() << "a " << p.width << " x " << p.height << " picture";
        if (p.width != 1280 || p.height != 720) p.pixels.reset();
        return p;
    }

private:
    std::string name_;
    std::filesystem::path dir_;
};

}  // namespace xvfb
