// A new game left to earn for an hour of game time, with a player who taps Build (and pays in
// the confirmation panel) whenever they come back every 20 s: the home pays its own way up the
// build chain.
#include <gtest/gtest.h>

#include "common/PlayedGame.h"
#include "platform/input/PointerDriver.h"
#include "shell/UiManager.h"

namespace {

eng::Object* ActiveAt(eng::Engine& engine, const char* path) {
    eng::Object* o = engine.scene().Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

TEST(AnHourOfPlay, EarnedCoinsBuyBuildStepsBeyondTheStartingCoins) {
    PlayedGame game("hour");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_ASSETS_DIR "/play/enter.play"), 0) << game.out.str();
    ASSERT_EQ(game.Play(HOMESTEAD_ASSETS_DIR "/play/past-opening.play"), 0) << game.out.str();
    eng::Engine& engine = game.engine;
    ASSERT_EQ(engine.scenes().activeSceneName(), "Main");
    ::Archive& record = UiManager::_Instance->playerdata->AcctonArchive.at(0);
    const int firstStep = record.NBuId;

    int64_t spent = 0;
    for (int visit = 0; visit < 180; ++visit) {
        engine.RunSeconds(20);
        // Buy as much as the coins allow on each visit.
        for (int tries = 0; tries < 5; ++tries) {
            int64_t before = record.Bo;
            int step = record.NBuId;
            if (eng::Object* bu = ActiveAt(engine, "Canvas/MainPanel/Bg/Bu"))
                eng::PointerDriver::TapObject(engine, bu);
            if (eng::Object* pay = ActiveAt(engine, "Canvas/PrayPanel/Bg/BoBtn"))
                eng::PointerDriver::TapObject(engine, pay);
            if (eng::Object* back = ActiveAt(engine, "Canvas/PrayPanel/Bg/BackBtn"))
                eng::PointerDriver::TapObject(engine, back);
            if (record.NBuId == step) break;
            spent += before - record.Bo;
        }
    }
    const int bought = record.NBuId - firstStep;
    std::cout << "an hour of play bought " << bought << " build steps (" << spent
              << " coins); now at step " << record.NBuId << " with " << record.Bo << " coins\n";
    // The 60 starting coins buy the first step at most; everything after it was earned.
    EXPECT_GE(bought, 5);
    EXPECT_GT(spent, 60);
}
