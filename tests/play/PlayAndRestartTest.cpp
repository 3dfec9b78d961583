// The home a player builds in play against the home a restart rebuilds from the save: after the
// first twenty build steps, every slot under the three roots and every study point is the same.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "common/PlayedGame.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "player/TipBuild.h"
#include "shell/UiManager.h"

namespace {

std::string Rounded(const glm::vec3& p) {
    std::ostringstream out;
    out << std::lround(p.x * 10) << "," << std::lround(p.y * 10) << "," << std::lround(p.z * 10);
    return out.str();
}

// What the scene shows: each slot by root and name (its place, its parts, its tap kind), and
// the study points by place.
std::map<std::string, std::string> Home(eng::Engine& engine) {
    std::map<std::string, std::string> seen;
    for (const char* root : {"Brt", "Srt", "Trt"}) {
        eng::Object* r = engine.scene().Find(root);
        if (!r) continue;
        for (const auto& slot : r->children()) {
            std::string parts;
            for (const auto& child : slot->children()) parts += child->name() + " ";
            const auto* tip = slot->GetComponent<TipBuild>();
            seen[std::string(root) + "/" + slot->name()] = Rounded(slot->position()) + " " + parts +
                                                           "tap " +
                                                           std::to_string(tip ? tip->Type : 0);
        }
    }
    for (TipBuild* tip : engine.scene().FindComponents<TipBuild>())
        if (tip->Type == 13) seen["point at " + Rounded(tip->object()->position())] = "study";
    return seen;
}

}  // namespace

TEST(PlayAndRestart, TwentyStepsBuiltInPlayLookAsARestartRebuildsThem) {
    PlayedGame game("restart");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/startup.play"), 0) << game.out.str();
    eng::Engine& engine = game.engine;
    engine.RunSeconds(3);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Main");
    for (int step = 0; step < 20; ++step) {
        UiManager::_Instance->MainPanelManager->MainPanelctrl->FreeBu();
        engine.RunSeconds(1.1);
    }
    engine.RunSeconds(5);  // the clouds and circles have ended
    ASSERT_EQ(UiManager::_Instance->playerdata->AcctonArchive.at(0).NBuId, 21);
    const auto played = Home(engine);

    ASSERT_TRUE(engine.scenes().LoadScene("Main"));
    engine.RunSeconds(1);
    const auto restarted = Home(engine);
    for (const auto& [slot, shown] : restarted) {
        auto it = played.find(slot);
        ASSERT_NE(it, played.end()) << slot << " appears only after a restart";
        EXPECT_EQ(it->second, shown) << slot;
    }
    for (const auto& [slot, shown] : played)
        EXPECT_TRUE(restarted.count(slot)) << slot << " is gone after a restart";
}
