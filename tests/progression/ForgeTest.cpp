// The forge played as a player meets it: its build step bought through the confirmation panel,
// its panel opened from the rebuilt forge's tap target, a step that leaves the level and the
// attack in the save file, the same block after a restart, and a new game's derived attack.
#include <gtest/gtest.h>

#include "common/PlayedGame.h"
#include "platform/core/Engine.h"
#include "player/TipBuild.h"
#include "progression/ProgressionFixture.h"
#include "progression/ProgressionTools.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

constexpr int kForgeStep = 6;

class Forge : public ProgressionFixture {
protected:
    // The first forge step of the chain.
    static const ::MapProp& FirstForgeStep() {
        for (const ::MapProp& row : Tables().mapprop)
            if (row.Type == kForgeStep) return row;
        ADD_FAILURE() << "the chain has no forge step";
        return Tables().mapprop.front();
    }
    // A game saved just before the first forge step with its price in coins, every earlier
    // step bought, the cutscene played; the step.
    ::MapProp EnterBeforeTheForge() {
        ::MapProp step;
        EnterNewGame([&](::Data& slot) {
            step = FirstForgeStep();
            ::Archive& r = slot.AcctonArchive[0];
            for (const ::MapProp& row : Tables().mapprop) {
                if (row.Id >= step.Id) break;
                ::Completed& done = slot.completed.at(size_t(row.RebId));
                done.Npcid = row.MapId;
                done.State = row.Type;
                if (row.Type == 1) r.RoomId = row.RebId + 1;
            }
            r.NBuId = step.Id;
            r.Bo = step.Bo;
            slot.PlayerPlot = {{.ID = 1}};
        });
        return step;
    }
    // The tap target of the rebuilt forge.
    TipBuild* ForgeTarget(const ::MapProp& step) {
        eng::Object* site = UiManager::_Instance->Sroot->Find(std::to_string(step.RebId));
        return site ? site->GetComponent<TipBuild>() : nullptr;
    }
    int ListedRows(const char* content) {
        int n = 0;
        for (const auto& row : engine->scene().Find("Canvas")->Find(content)->children())
            if (!row->destroyPending()) ++n;
        return n;
    }
};

TEST_F(Forge, TheForgeStepIsBoughtAndItsPanelStepsATool) {
    const ::MapProp step = EnterBeforeTheForge();
    ASSERT_EQ(Play("tap Canvas/MainPanel/Bg/Bu\nexpect Canvas/PrayPanel active true\n"), 0)
        << log.str();
    EXPECT_EQ(ListedRows("PrayPanel/Bg/Image/Item/Viewport/Content"), 4) << "the forge's tools";
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/BoBtn\nframes 2\n"), 0) << log.str();
    ::Data saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.AcctonArchive.at(0).NBuId, step.Id + 1);
    EXPECT_EQ(saved.completed.at(size_t(step.RebId)).State, kForgeStep);

    // The forge's tap opens the panel on its block and material.
    TipBuild* tip = ForgeTarget(step);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Type, kForgeStep);
    EXPECT_EQ(tip->Ro, step.RoomID);
    EXPECT_EQ(tip->Rb, step.RoomPn);
    const ::Improve& first = *Rows::FindBy(Tables().improve, &::Improve::Lv, 1);
    Record().Bo = first.Gold;
    Slot().AcctonProp.at(size_t(tip->Rb)).Quantity = first.Ep;
    Tables().improve[0].Rate = 100;
    Open(tip->Ro, tip->Rb);
    const int attack = Record().Attack;
    ASSERT_EQ(Play("expect Canvas/EquipPanel active true\n"
                   "tap Canvas/EquipPanel/Bg/AView/Viewport/Content/0\n"
                   "tap Canvas/EquipPanel/Bg/Strong/IntBtn\nframes 1\n"
                   "expect Canvas/EquipPanel/Bg/NTip text " +
                   std::to_string(attack + 20) + "\n"),
              0)
        << log.str();
    saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.AcctonTool.at(size_t(tip->Ro)).Lv, 2);
    EXPECT_EQ(saved.AcctonArchive.at(0).Attack, attack + 20);
    EXPECT_EQ(saved.AcctonArchive.at(0).Bo, 0);

    // After a restart the forge opens the same block with the same material.
    ASSERT_TRUE(engine->scenes().LoadScene("Main"));
    engine->RunFrames(1);
    tip = ForgeTarget(step);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Ro, step.RoomID);
    EXPECT_EQ(tip->Rb, step.RoomPn);
}

TEST(NewGame, TheSaveHoldsTheAttackOfTheFirstLevelAndTheOwnedTools) {
    PlayedGame game("newgame-attack");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/newgame.play"), 0) << game.out.str();
    const ::Data& slot = UiManager::_Instance->playerdata[0];
    int levels = 0;
    for (const ::AcctonTool& tool : slot.AcctonTool) levels += tool.Lv;
    EXPECT_GT(levels, 0) << "a new game owns tools";
    const int expected = Tools::PlayerLvMaxExp(1)->Att + 20 * levels;
    auto text = AccountFile::ReadText(game.dir / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->front().AcctonData.at(0).AcctonArchive.at(0).Attack, expected);
    game.engine.RunFrames(1);
    Tools::AccountStr.clear();
}

}  // namespace
