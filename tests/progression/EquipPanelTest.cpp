// The tool enhancement panel in the real "Main" scene, opened on the forge's block as its tap
// opens it: the paid step with its seeded roll, the views, the rows, a locked block and the
// video level, with what the save file holds afterwards.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "progression/EquipPanel/EquipItem.h"
#include "progression/ProgressionFixture.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

constexpr int kMaterial = 0;  // the forge's material item
constexpr int kNone = -1;

class EquipPanel : public ProgressionFixture {
protected:
    // A new game whose first weapon is at `level`, with `coins` and `material`.
    void EnterWith(int level, int64_t coins, int material) {
        EnterNewGame([&](::Data& slot) {
            slot.AcctonTool.at(0).Lv = level;
            slot.AcctonArchive[0].Bo = coins;
            slot.AcctonProp.at(kMaterial).Quantity = material;
        });
    }
    // The first Improve row of `level`.
    ::Improve& Row(int level) {
        // Hands out the live table row, so a test can change its Rate in place and the panel's
        // next step rolls against it.
        for (::Improve& row : Tables().improve)
            if (row.Lv == level) return row;
        ADD_FAILURE() << "no Improve row for level " << level;
        // ADD_FAILURE does not stop the test, so a real row is returned to keep the reference
        // valid.
        return Tables().improve.front();
    }
    // The number the next step draws from 1 to 100, reseeded from the local clock as it is now.
    int NextDraw() {
        eng::Random draw;
        // Repeats the seeding of the step itself. The forecast holds only while the clock stands
        // still, so call this after the last frame before the step.
        draw.Seed(static_cast<uint32_t>(engine->clock().NowLocal().ticks));
        return draw.Range(1, 101);
    }
    // The raw text, so that two snapshots compare equal only if nothing at all in the file
    // changed.
    std::string FileText() { return AccountFile::ReadText(dir / "Accout.txt").text; }
    ::Data SavedSlot() { return FileAccounts().front().AcctonData.at(0); }
    // The list's rows are named by their position, "0" for the first.
    eng::Object* RowOf(int position) { return View().AContent->Find(std::to_string(position)); }
    std::vector<std::string> Icons(int a, int b, int c) {
        return {Tools::ToIcon(a), Tools::ToIcon(b), Tools::ToIcon(c)};
    }
};

// How the chance is set for a case: the drawn number itself (the highest that succeeds), one
// below it (fails), 0, or 100.
enum class Chance { AtDraw, BelowDraw, Zero, Hundred };

struct PaidCase {
    const char* name;
    int level;
    // How far the purse and the pack are below the row's price; 0 means exactly the price.
    int coinsShort;
    int materialShort;
    Chance chance;
    bool noRowForLevel;
    int levelAfter;
    int toast;  // Language position of the toast, or kNone
    // True when the price was taken, whether or not the roll succeeded: the two failure cases are
    // paid as well.
    bool paid;
};

const PaidCase kPaidCases[] = {
    {"exactly enough, the draw at the chance", 1, 0, 0, Chance::AtDraw, false, 2, kNone, true},
    {"one coin short", 1, 1, 0, Chance::Hundred, false, 1, EquipPanelCtrl::kTooFewCoinsText, false},
    {"one item short", 1, 0, 1, Chance::Hundred, false, 1, EquipPanelCtrl::kTooLittleMaterialText,
     false},
    {"no chance", 3, 0, 0, Chance::Zero, false, 3, EquipPanelCtrl::kNoChanceText, false},
    {"a chance of 100", 12, 0, 0, Chance::Hundred, false, 13, kNone, true},
    {"a failure at level 1 keeps the level", 1, 0, 0, Chance::BelowDraw, false, 1, kNone, true},
    {"a failure at level 5 drops a level", 5, 0, 0, Chance::BelowDraw, false, 4, kNone, true},
    {"a level without an Improve row", 6, 0, 0, Chance::Hundred, true, 6, kNone, false},
};

TEST_F(EquipPanel, APaidStepRollsAndChargesAsItsCaseSays) {
    for (const PaidCase& c : kPaidCases) {
        SCOPED_TRACE(c.name);
        // The framework sets the fixture up once per test, not per case, so each case rebuilds it
        // by hand and starts with fresh tables, a fresh save and a fresh panel.
        TearDown();
        SetUp();
        // Enters with nothing, since the price is read from the tables of the game just started;
        // the real amounts follow below.
        EnterWith(c.level, 0, 0);
        // A copy, because the live row may be renumbered or given another Rate below while the
        // price is still needed for the checks.
        const ::Improve row = Row(c.level);
        Record().Bo = row.Gold - c.coinsShort;
        Slot().AcctonProp.at(kMaterial).Quantity = row.Ep - c.materialShort;
        // Moves the rows of this level to 100 instead of erasing them, so the lookup by level
        // finds none while the table keeps its size.
        if (c.noRowForLevel)
            for (::Improve& r : Tables().improve)
                if (r.Lv == c.level) r.Lv = 100;
        Open(0, kMaterial);
        TapRow(0);
        const int attack = Record().Attack;
        EXPECT_EQ(Text(View().NTip.get()), std::to_string(attack)) << "the attack shown on opening";
        // Taken after opening and selecting, so a difference later can only come from the step.
        const std::string before = FileText();
        const int draw = NextDraw();
        // A draw of 1 would need a Rate of 0 to fail, and 0 is the refused "no chance" case, not a
        // failed roll.
        ASSERT_TRUE(c.chance != Chance::BelowDraw || draw > 1) << "this clock cannot fail";
        // With a draw of 37, AtDraw sets 37 and succeeds, while BelowDraw sets 36 and fails.
        // Skipped without a row, where Row would report a failure of its own.
        if (!c.noRowForLevel)
            Row(c.level).Rate = c.chance == Chance::AtDraw      ? draw
                                : c.chance == Chance::BelowDraw ? draw - 1
                                : c.chance == Chance::Zero      ? 0
                                                                : 100;
        // Drops what opening and selecting may have left, so the messages checked below belong to
        // this step.
        eng::Log::Clear();
        eng::Notice::Clear();
        // Called directly and not through a scripted tap, so no frame can move the clock between
        // the forecast and the roll.
        Ctrl().Intensify();
        engine->RunFrames(1);

        EXPECT_EQ(Slot().AcctonTool[0].Lv, c.levelAfter);
        // From 1 to 2 gives +20, from 5 down to 4 gives -20, and a kept level gives 0.
        const int change = 20 * (c.levelAfter - c.level);
        EXPECT_EQ(Record().Attack, attack + change) << "20 a level";
        EXPECT_EQ(Text(View().NTip.get()), std::to_string(attack + change));
        // A paid case started with exactly the price, so nothing is left; a refused one keeps its
        // full amount.
        EXPECT_EQ(Record().Bo, c.paid ? 0 : row.Gold - c.coinsShort);
        EXPECT_EQ(Slot().AcctonProp[kMaterial].Quantity, c.paid ? 0 : row.Ep - c.materialShort);
        if (c.toast == kNone) {
            EXPECT_FALSE(eng::Notice::Has("toast", ""));
        } else
            EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(c.toast)));
        // The text starts with the level, so it fits only the case at level 6; another case
        // without a row needs its own.
        if (c.noRowForLevel) {
            EXPECT_TRUE(eng::Log::Contains("有问题6/0/-1"));
        }
        // Read back from the file, to show that level, attack and payment were written together
        // and not just changed in memory.
        if (c.paid) {
            const ::Data saved = SavedSlot();
            EXPECT_EQ(saved.AcctonTool.at(0).Lv, c.levelAfter);
            EXPECT_EQ(saved.AcctonArchive.at(0).Attack, attack + change);
            EXPECT_EQ(saved.AcctonArchive.at(0).Bo, 0);
            EXPECT_EQ(saved.AcctonProp.at(kMaterial).Quantity, 0);
        } else {
            EXPECT_EQ(FileText(), before) << "nothing saved";
        }
        // The enhance view stays and shows the level the tool now has.
        EXPECT_TRUE(View().Strong->activeSelf());
        EXPECT_FALSE(View().lvMax->activeSelf());
        if (c.levelAfter > 1 && !c.noRowForLevel) {
            EXPECT_EQ(StripSprites(View().OStarContent.get()).size(), 3u);
        }
        // Reached by the failure at level 5. Three stars of the same icon make a full tier: level
        // 2 shows 4, 3, 3 and level 4 shows 4, 4, 4.
        if (c.levelAfter == 4) {
            EXPECT_EQ(StripSprites(View().OStarContent.get()), Icons(4, 4, 4));
        }
        // The present value is 20 for each level, so level 4 shows 80. Without a row there is no
        // value to compare.
        if (!c.noRowForLevel) {
            EXPECT_EQ(Text(View().NumberVealue.get()), std::to_string(20 * c.levelAfter));
        }
    }
}

TEST_F(EquipPanel, TheTopLevelShowsTheMaxViewAndNoStepOrVideoGoesPastIt) {
    // One tool to step onto the top, one already there and one to fall back to level 1. The coins
    // and material have to last for both paid steps.
    EnterNewGame([](::Data& slot) {
        slot.AcctonTool.at(0).Lv = 18;
        slot.AcctonTool.at(1).Lv = 19;
        slot.AcctonTool.at(2).Lv = 2;
        slot.AcctonArchive[0].Bo = 1'000'000;
        slot.AcctonProp.at(kMaterial).Quantity = 100;
    });
    Open(0, kMaterial);
    TapRow(0);
    // The draw runs from 1 to 100, so a Rate of 100 succeeds whatever the clock says.
    Row(18).Rate = 100;
    Ctrl().Intensify();
    engine->RunFrames(1);
    EXPECT_EQ(Slot().AcctonTool[0].Lv, 19);
    EXPECT_TRUE(View().lvMax->activeSelf());
    EXPECT_FALSE(View().Strong->activeSelf());
    // Arriving at the top by a step has a text of its own, different from the one for a tool
    // selected when already there.
    EXPECT_EQ(Text(View().AddDataText.get()), Tools::StrAt(EquipPanelCtrl::kReachedTopText));
    EXPECT_EQ(StripSprites(View().StarContent.get()), Icons(9, 9, 9));
    EXPECT_EQ(RowSprites(*RowOf(0)), Icons(9, 9, 9));
    // A video level arriving now is refused: no tool reaches 20.
    eng::Log::Clear();
    // Calls the video's reward directly, since the max view now hides the view that holds the
    // video button.
    Ctrl().AdInt();
    EXPECT_EQ(Slot().AcctonTool[0].Lv, 19);
    EXPECT_TRUE(eng::Log::Contains("有问题19/0/"));

    // A tool already at the top: the max view with its own text and no enhance button.
    TapRow(1);
    EXPECT_EQ(Ctrl().NbID, 1);
    // Eqlv is 0 here although the tool is at 19, so it cannot be read as the tool's level in the
    // max view.
    EXPECT_EQ(Ctrl().Eqlv, 0);
    EXPECT_TRUE(View().lvMax->activeSelf());
    EXPECT_FALSE(View().IntensifyBtn->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(View().AddDataText.get()), Tools::StrAt(EquipPanelCtrl::kAtTopText));
    // The row's Image marks the selection, which must leave the old row when another is tapped.
    EXPECT_FALSE(RowOf(0)->Find("Image")->activeSelf());
    EXPECT_TRUE(RowOf(1)->Find("Image")->activeSelf());
    TapRow(1);  // the selected row again: nothing changes
    EXPECT_EQ(Ctrl().NbID, 1);
    EXPECT_TRUE(View().lvMax->activeSelf());

    // A row falling from 2 to 1 hides its stars.
    TapRow(2);
    EXPECT_EQ(RowSprites(*RowOf(2)), Icons(4, 3, 3));
    const int draw = NextDraw();
    // The Rate below is one less than the draw and has to stay above 0 for the step to roll at
    // all.
    ASSERT_GT(draw, 1);
    Row(2).Rate = draw - 1;
    Ctrl().Intensify();
    EXPECT_EQ(Slot().AcctonTool[2].Lv, 1);
    EXPECT_EQ(RowSprites(*RowOf(2)), std::vector<std::string>(3, "hidden"));
}

TEST_F(EquipPanel, ALockedBlockListsNothingAndClosingResetsThePanel) {
    EnterNewGame();
    Open(8, kMaterial);  // the backs: none owned in a new game
    EXPECT_TRUE(View().AContent->children().empty());
    EXPECT_TRUE(View().EqTip->activeSelf());
    EXPECT_EQ(Text(View().NTip.get()), std::to_string(Record().Attack));
    Open(0, kMaterial);  // the weapons: the first is owned
    // Play returns 0 when the whole script held; otherwise the log tells which line failed. The
    // first weapon is at level 1, so it shows 20 now and 40 for the next level.
    ASSERT_EQ(Play("frames 1\nexpect Canvas/EquipPanel/Bg/Tip active false\n"
                   "expect Canvas/EquipPanel/Bg/AView/Viewport/Content/0/Text text " +
                   Tools::StrAt(Tables().tool[0].NameTX) +
                   "\ntap Canvas/EquipPanel/Bg/AView/Viewport/Content/0\n"
                   "expect Canvas/EquipPanel/Bg/Tips active false\n"
                   "expect Canvas/EquipPanel/Bg/Strong active true\n"
                   "expect Canvas/EquipPanel/Bg/Strong/Present/NumberVealue text 20\n"
                   "expect Canvas/EquipPanel/Bg/Strong/NextLevel/Value text 40\n"
                   "tap Canvas/EquipPanel/Bg/BackBtn\nframes 1\n"
                   "expect Canvas/EquipPanel active false\n"),
              0)
        << log.str();
    // -1 stands for no selection. A video reward that arrives after closing depends on this reset
    // to find nothing to raise.
    EXPECT_EQ(Ctrl().NbID, -1);
    EXPECT_EQ(Ctrl().EqId, -1);
    UiManager::_Instance->InitEquipPanel();
    EXPECT_TRUE(View().Ts->activeSelf()) << "the hint is back for the next opening";
    EXPECT_FALSE(View().Strong->activeSelf());
    EXPECT_FALSE(View().lvMax->activeSelf());
}

TEST_F(EquipPanel, AWatchedVideoGivesACertainLevelAndOneAfterClosingGivesNothing) {
    EnterWith(3, 0, 0);
    Open(0, kMaterial);
    TapRow(0);
    const int attack = Record().Attack;
    // Nothing is granted by the tap alone: the video has to run its time and be closed before the
    // level is checked.
    ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/Strong/AdBtn\nwait 5.1\n"
                   "tap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"),
              0)
        << log.str();
    EXPECT_EQ(Slot().AcctonTool[0].Lv, 4) << "no coins or material needed";
    EXPECT_EQ(Record().Attack, attack + 20);
    EXPECT_EQ(SavedSlot().AcctonTool.at(0).Lv, 4);
    EXPECT_EQ(SavedSlot().AcctonArchive.at(0).Attack, attack + 20);
    const eng::AnalyticsRecorder& analytics = eng::AnalyticsRecorder::Shared();
    // Asserted, because front() on an empty event list would be undefined.
    ASSERT_EQ(analytics.Count("chargeRequest"), 1);
    EXPECT_EQ(analytics.events().front().item, "GGQH");
    EXPECT_EQ(analytics.Count("chargeSuccess"), 1);
    // The pending reward kind is cleared once the level has been given.
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);

    // The offer again, the panel closed before the video ends: the reward finds no selection.
    ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/Strong/AdBtn\n"), 0) << log.str();
    // Closes the panel while the video is still running, which clears the selection the reward
    // would use.
    Ctrl().Back();
    eng::Log::Clear();
    ASSERT_EQ(Play("wait 5.1\ntap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Slot().AcctonTool[0].Lv, 4);
    EXPECT_TRUE(eng::Log::Contains("有问题0/-1/-1"));
    // The count goes from 1 to 2 although no tool gained a level.
    EXPECT_EQ(analytics.Count("chargeSuccess"), 2) << "the charge is reported done all the same";
}

TEST_F(EquipPanel, InTheDevelopmentEnvironmentTheVideoLevelComesAtOnce) {
    UseDevEnvironment();
    EnterWith(1, 0, 0);
    Open(0, kMaterial);
    TapRow(0);
    // The tap alone is enough here: no wait and no closing of a video, and no charge request is
    // recorded.
    ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/Strong/AdBtn\n"), 0) << log.str();
    EXPECT_EQ(Slot().AcctonTool[0].Lv, 2);
    EXPECT_EQ(SavedSlot().AcctonTool.at(0).Lv, 2);
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("chargeRequest"), 0);
}

}  // namespace
