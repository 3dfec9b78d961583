// Talents and study played from a new game in "Main": the HUD's talent button lists the twelve
// talents with stars from level 2 and a row opens its detail; the study panel sells the next
// level for coins, by video and in the development environment, and switches to the max view.
#include <gtest/gtest.h>

#include "home/VideoTools.h"
#include "platform/core/Notice.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "progression/JiePanel/JiePanelManager.h"
#include "progression/JiePanel/JiePanelView.h"
#include "progression/ProgressionFixture.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/StudyPanel/StudyPanelManager.h"
#include "progression/StudyPanel/StudyPanelView.h"
#include "shell/ToolsUi.h"

namespace {

// Both constants name the same list. Tap scripts take the path from the scene root, while
// Canvas()->Find takes it relative to the canvas, so a moved list needs both changed.
constexpr const char* kList = "Canvas/TalentPanel/Bg/ShowA/Viewport/Content";
constexpr const char* kListInCanvas = "TalentPanel/Bg/ShowA/Viewport/Content";

class TalentPanels : public ProgressionFixture {
protected:
    eng::Object* Canvas() { return engine->scene().Find("Canvas"); }
    // Collects the talent rows in child order, which the first test relies on when it matches row
    // i with table entry i. Children waiting for destruction are skipped, so a closed list counts
    // as empty even if its old rows are still attached.
    std::vector<eng::Object*> Rows() {
        std::vector<eng::Object*> rows;
        eng::Object* list = Canvas()->Find(kListInCanvas);
        // A list that cannot be found reads the same as an empty one, so a test that indexes the
        // rows asserts their count first.
        if (!list) return {};
        for (const auto& row : list->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    // The path is relative to the canvas and has to name an object that carries the Text itself,
    // not a parent of it.
    std::string Shown(const char* path) {
        return Text(Canvas()->Find(path)->GetComponent<eng::Text>());
    }
    // Reads the state through the parents too: an object that is switched on inside a closed panel
    // counts as not active.
    bool Active(const char* path) { return Canvas()->Find(path)->activeInHierarchy(); }
    // Levels count from 1 and table positions from 0, so level 1 reads position 0 and level 19
    // position 18. Level 0 would wrap to a huge index and make at() throw.
    const ::Study& LevelRow(int level) { return Tables().study.at(size_t(level - 1)); }
    std::string Chance(int level) {
        return Tools::StrAt(5) + std::to_string(LevelRow(level).Ep) + "%";
    }
    std::string Amount(int level) {
        return Tools::StrAt(6) + std::to_string(LevelRow(level).MinExp) + " ~ " +
               std::to_string(LevelRow(level).MaxExp);
    }
    StudyPanelCtrl& Study() { return *UiManager::_Instance->StudyPanelManager->StudyPanelctrl; }
    StudyPanelView& StudyView() { return *UiManager::_Instance->StudyPanelManager->StudyPanelview; }
    // The study panel as a study point's tap opens it.
    void OpenStudy(int talent) {
        // The panel has to be initialised first, because Study() reaches the controller through
        // its manager. The argument is the talent's position in Talentdata, not an ID counted from
        // 1.
        UiManager::_Instance->InitStudyPanel();
        Study().Refresh(talent);
        engine->RunFrames(1);
    }
};

TEST_F(TalentPanels, TheTalentButtonListsTwelveTalentsAndARowOpensItsDetail) {
    // With talent 0 left at level 1, these two give the three situations checked below: no stars
    // yet, a level in the middle and the top level.
    EnterNewGame([](::Data& slot) {
        slot.Talentdata.at(1).Lv = 2;
        slot.Talentdata.at(2).Lv = 19;
    });
    ASSERT_EQ(Play("tap Canvas/MainPanel/Bg/Tai\nframes 1\n"), 0) << log.str();
    EXPECT_FALSE(eng::Log::Contains("HUD button without its panel yet"));
    const std::vector<eng::Object*> rows = Rows();
    // An assertion rather than an expectation, since the loop and the star checks below index the
    // rows directly.
    ASSERT_EQ(rows.size(), 12u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ::Talent& talent = Tables().talent[i];
        // The name is the row's position as text, and the tap paths further down are built from
        // it.
        EXPECT_EQ(rows[i]->name(), std::to_string(i)) << "table order";
        EXPECT_EQ(Text(rows[i]->FindComponent<eng::Text>("Text")), Tools::StrAt(talent.NameTX));
        EXPECT_EQ(rows[i]->FindComponent<eng::Image>("Icon")->sprite, Tools::ToIcon(talent.Icon));
    }
    const std::vector<std::string> hidden(3, "hidden");
    EXPECT_EQ(RowSprites(*rows[0]), hidden) << "no stars at level 1";
    // Level 2 shows one star of icon 4 followed by two of icon 3; the top level, 19, shows icon 9
    // three times.
    EXPECT_EQ(RowSprites(*rows[1]),
              (std::vector<std::string>{Tools::ToIcon(4), Tools::ToIcon(3), Tools::ToIcon(3)}));
    EXPECT_EQ(RowSprites(*rows[2]), std::vector<std::string>(3, Tools::ToIcon(9)));

    // The texts a and b describe the level reached, c and d the one after it. Row 1 stands at
    // level 2, so it expects the values of 2 and then of 3. Row 0 has string 46 in place of
    // present values, and row 2 has empty texts for a level that does not exist. The flags next
    // and top are opposites here: the button gives way to the text at level 19.
    const struct {
        int row;
        std::string a, b, c, d;
        bool next, top;
    } cases[] = {
        {0, Tools::StrAt(46), Tools::StrAt(46), Chance(2), Amount(2), true, false},
        {1, Chance(2), Amount(2), Chance(3), Amount(3), true, false},
        {2, Chance(19), Amount(19), "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // For row 0 this taps Canvas/TalentPanel/Bg/ShowA/Viewport/Content/0.
        ASSERT_EQ(Play(std::string("tap ") + kList + "/" + std::to_string(c.row) + "\n"), 0)
            << log.str();
        ASSERT_TRUE(Active("JiePanel"));
        EXPECT_EQ(Shown("JiePanel/Bg/ATips"), c.a);
        EXPECT_EQ(Shown("JiePanel/Bg/BTips"), c.b);
        EXPECT_EQ(Shown("JiePanel/Bg/CTips"), c.c);
        EXPECT_EQ(Shown("JiePanel/Bg/DTips"), c.d);
        EXPECT_EQ(Active("JiePanel/Bg/Image/Bt"), c.next);
        EXPECT_EQ(Active("JiePanel/Bg/Text"), c.top);
        // Each case closes its detail again, so the next one starts from the open list.
        ASSERT_EQ(Play("tap Canvas/JiePanel/Bg/BackBtn\n"), 0) << log.str();
        EXPECT_FALSE(Active("JiePanel"));
        EXPECT_TRUE(Active("TalentPanel")) << "the list stays open below";
    }

    // Closing the list releases the tap target that opened it and removes the rows.
    UiManager::_Instance->OptForObject = engine->scene().Find("Canvas");
    // OptForObject was set by hand just above, so finding it empty afterwards shows that closing
    // cleared it and not that it had been empty all along.
    ASSERT_EQ(Play("tap Canvas/TalentPanel/Bg/BackBtn\nframes 1\n"), 0) << log.str();
    EXPECT_FALSE(Active("TalentPanel"));
    EXPECT_FALSE(UiManager::_Instance->OptForObject);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(TalentPanels, StudyForCoinsUntilTheTopLevel) {
    // Level 17 leaves exactly two purchases to the top, which the last part of this test makes.
    EnterNewGame([](::Data& slot) { slot.Talentdata.at(4).Lv = 17; });
    OpenStudy(0);
    // Position 0 is a valid open talent, which is why the closed state is -1 and not 0.
    EXPECT_EQ(Study().Sid, 0);
    EXPECT_EQ(Shown("StudyPanel/Bg/Name"), Tools::StrAt(Tables().talent[0].NameTX));
    EXPECT_EQ(StripSprites(StudyView().OStarContent.get()),
              std::vector<std::string>(3, "Icon/Star/3"))
        << "level 1: the template's plain star three times";
    // The second strip previews the level on sale: level 2 has the same 4, 3, 3 icons as in the
    // talent list.
    EXPECT_EQ(StripSprites(StudyView().PStarContent.get()),
              (std::vector<std::string>{Tools::ToIcon(4), Tools::ToIcon(3), Tools::ToIcon(3)}));
    // The row's type decides whether the panel shows a chance or a range of amounts. Expected
    // values and label follow the same choice, so the checks hold for either type.
    const bool chance = LevelRow(1).Type == 1;
    const auto value = [&](int level) {
        return chance ? std::to_string(LevelRow(level).Ep) + "%"
                      : std::to_string(LevelRow(level).MinExp) + " ~ " +
                            std::to_string(LevelRow(level).MaxExp);
    };
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/P"), value(1));
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/T"), value(2));
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/Text"), Tools::StrAt(chance ? 5 : 6));
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/Present/NumberVealue"), "1");
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/NextLevel/Value"), "2");
    // The price stands in the row of the level being left: going from 1 to 2 costs the gold of row
    // 1.
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/StudyBtn/Text"), std::to_string(LevelRow(1).Gold));

    // One coin short: the toast, nothing paid; exactly the price: the level, 0 coins left.
    Record().Bo = LevelRow(1).Gold - 1;
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/Strong/StudyBtn\n"), 0) << log.str();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(7)));
    EXPECT_EQ(Slot().Talentdata[0].Lv, 1);
    Record().Bo = LevelRow(1).Gold;
    // Having exactly the price is enough, so the comparison with the cost includes equality.
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/Strong/StudyBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Slot().Talentdata[0].Lv, 2);
    EXPECT_EQ(Record().Bo, 0);
    EXPECT_EQ(Shown("MainPanel/Bg/Gbg/Bg/Bo"), "0");
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/Present/NumberVealue"), "2");
    // The slot in memory is already at 2 while the file still has 1, because a purchase does not
    // write the save itself.
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).Talentdata.at(0).Lv, 1)
        << "the level waits for the next save";

    // From 17 through 18 to 19: the max view with the top row's values, buttons gone.
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/BackBtn\n"), 0) << log.str();
    EXPECT_EQ(Study().Sid, -1);
    OpenStudy(4);
    // Leaving 17 costs row 17 and leaving 18 costs row 18. The sum pays for both taps and leaves
    // exactly 0, so a wrong row's price would show unless the prices happened to agree.
    Record().Bo = LevelRow(17).Gold + LevelRow(18).Gold;
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/Strong/StudyBtn\ntap Canvas/StudyPanel/Bg/Strong/"
                   "StudyBtn\nframes 1\n"),
              0)
        << log.str();
    EXPECT_EQ(Slot().Talentdata[4].Lv, 19);
    EXPECT_EQ(Record().Bo, 0);
    // The buying view and the max view exclude each other; below the top only the first is used.
    EXPECT_FALSE(Active("StudyPanel/Bg/Strong"));
    EXPECT_TRUE(Active("StudyPanel/Bg/lvMax"));
    // The max view shows chance and amount together, unlike the buying view, which picks one by
    // type.
    EXPECT_EQ(Shown("StudyPanel/Bg/lvMax/Ta"), std::to_string(LevelRow(19).Ep) + "%");
    EXPECT_EQ(Shown("StudyPanel/Bg/lvMax/Tb"),
              std::to_string(LevelRow(19).MinExp) + " ~ " + std::to_string(LevelRow(19).MaxExp));
    // Called directly because the button is hidden together with the buying view.
    Study().Study();  // no level past 19
    EXPECT_EQ(Slot().Talentdata[4].Lv, 19);
}

TEST_F(TalentPanels, AVideoGrantsTheLevelOnlyWhileATalentIsOpenBelowTheTop) {
    // Talent 3 starts at the top for the second half, while talent 6 stays at level 1 and takes
    // the reward in the first.
    EnterNewGame([](::Data& slot) { slot.Talentdata.at(3).Lv = 19; });
    OpenStudy(6);
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/Strong/AdBtn\n"), 0) << log.str();
    // The tap only notes which reward is due. The dispatch after the video reads this value, so it
    // has to stay set until then.
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::TalentLevel);
    EXPECT_EQ(Slot().Talentdata[6].Lv, 1) << "not before the video closes";
    // Closing the video pays out: the level goes from 1 to 2 and the pending kind returns to None,
    // so the same video is not paid again.
    ASSERT_EQ(Play("wait 5.1\ntap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Slot().Talentdata[6].Lv, 2);
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/Present/NumberVealue"), "2");
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);

    // A talent at 19 shows only the max view; a pending video then changes nothing.
    OpenStudy(3);
    EXPECT_TRUE(Active("StudyPanel/Bg/lvMax"));
    EXPECT_FALSE(Active("StudyPanel/Bg/Strong"));
    // The pending reward is set by hand because the max view hides the video button. The dispatch
    // call then stands in for a video that has just closed.
    UiManager::_Instance->dreamType = AdRewardKind::TalentLevel;
    Tools::AdRewardDispatch();
    EXPECT_EQ(Slot().Talentdata[3].Lv, 19);
    // The reward goes by the talent open at that moment. Had the earlier position been kept,
    // talent 6 would now be at 3.
    EXPECT_EQ(Slot().Talentdata[6].Lv, 2) << "the talent opened before keeps its level";
    // After closing, a late video finds no talent.
    Study().Back();
    // Back() has put the open position to -1. The dispatch must not use that as an index; it
    // changes no level and the log shows the -1.
    UiManager::_Instance->dreamType = AdRewardKind::TalentLevel;
    Tools::AdRewardDispatch();
    EXPECT_EQ(Slot().Talentdata[6].Lv, 2);
    EXPECT_TRUE(eng::Log::Contains("-1"));
}

TEST_F(TalentPanels, TheDevelopmentEnvironmentGrantsTheVideoLevelAtOnce) {
    UseDevEnvironment();
    EnterNewGame();
    OpenStudy(2);
    // No wait and no close tap follow here: the level is granted within the frame, and no reward
    // stays pending that a later dispatch could pay a second time.
    ASSERT_EQ(Play("tap Canvas/StudyPanel/Bg/Strong/AdBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Slot().Talentdata[2].Lv, 2);
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
    EXPECT_EQ(Shown("StudyPanel/Bg/Strong/Present/NumberVealue"), "2");
}

}  // namespace
