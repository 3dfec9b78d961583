// The player's death as a player meets it, from a saved home past the opening cutscene: a flight
// to the harbour with no hit points left, the camp's Out brings the figure and it falls at once;
// the HUD hides and the death form shows until its revive button brings the player back, which
// the save file then holds.
#include <gtest/gtest.h>

#include "common/PlayedGame.h"
#include "platform/anim/Animator.h"
#include "play/SavedGameFiles.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kPlays = HOMESTEAD_ASSETS_DIR "/play/";

class DeathPlay : public testing::Test {
protected:
    DeathPlay() : game("death", SavedGameFiles(kData + "/travel.save.json")) {}

    void Play(const std::string& script) { ASSERT_EQ(game.PlayText(script), 0) << game.out.str(); }
    ::Archive FileRecord() {
        auto text = AccountFile::ReadText(game.dir / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0).AcctonArchive.at(0) : ::Archive{};
    }
    static ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }

    PlayedGame game;
};

TEST_F(DeathPlay, AFigureWithNoHitPointsFallsAtOnceAndTheReviveButtonBringsItBack) {
    ASSERT_TRUE(game.booted);
    Play("include " + kPlays +
         "enter.play\n"
         "until Canvas/MainPanel/Bg/WMap active true 10\n"
         "tap Canvas/MainPanel/Bg/WMap\n"
         "tap Canvas/WMapPanel/Bg/Scroll View/Viewport/Content/Map201\n"
         "tap Canvas/WMapPanel/Bg/FeiBtn\n"
         "wait 3\n"
         "until Canvas/MainPanel active true 30\n");
    const int full = Record().MaxHp;
    ASSERT_GT(full, 0);
    Record().Hp = 0;
    Play(
        "tap Canvas/Camp/Bg/Out\n"
        "expect Player active true\n"
        "expect Canvas/MainPanel active false\n"
        "expect Canvas/DiePanel active true\n"
        "expect Canvas/DiePanel/Bg/Die active true\n"
        "expect Canvas/DiePanel/Bg/Gift active false\n"
        "expect Canvas/DiePanel/Bg/Btn active false\n"
        "expect Canvas/DiePanel/Bg/GBtn active false\n"
        "frames 2\n");
    auto* body = game.engine.scene().Find("Player/Body")->GetComponent<eng::Animator>();
    EXPECT_TRUE(body->IsInState("Die"));
    EXPECT_FALSE(UiManager::_Instance->isWhetherAttack);
    EXPECT_EQ(FileRecord().Hp, 0) << "the figure's stats were saved as it came out";

    Play(
        "tap Canvas/DiePanel/Bg/Die/Revive\n"
        "expect Canvas/DiePanel active false\n"
        "expect Canvas/MainPanel active true\n"
        "frames 2\n");
    EXPECT_EQ(FileRecord().Hp, full) << "saved at once";
    EXPECT_TRUE(body->IsInState("Idle"));
    EXPECT_TRUE(UiManager::_Instance->isWhetherAttack);
    EXPECT_EQ(game.engine.scene().Find("Player")->GetComponent<PlayerMoveAi>()->Hp, full);
}

}  // namespace
