// The gear's enhancement on the real "Main" scene, as the profile's button opens it: the list,
// the views and their stars, the paid step with its seeded roll in every variant of its costs,
// the guide step it counts, and what the save file holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "progression/IntensifyPanel/IntensifyItem.h"
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelManager.h"
#include "progression/IntensifyPanel/IntensifyPanelView.h"
#include "progression/ProgressionFixture.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

// Ids, not positions: they find the owned piece in the slot, the piece's rows in the Improve table
// and its row in the list.
constexpr int kClub = 0, kIronSword = 1, kWorkClothes = 4, kKnapsack = 8;
constexpr int kNone = -1;
// All four differ, so each column draws on its own stack; two columns sharing an item would upset
// the amounts checked per column.
const int kMaterials[4] = {1, 9, 13, 8};  // the items the cases ask for, columns A to D

class GearEnhancement : public ProgressionFixture {
protected:
    // A new game whose club is at `level`.
    void EnterAt(int level) {
        EnterNewGame([&](::Data& slot) { Rows::FindById(slot.AcctonWeapon, kClub)->Lv = level; });
    }
    // The panel from the profile's button, the list filled.
    void OpenList() {
        // Goes in through the profile's button as a player does. The second tap is what fills the
        // list, and the frame after it lets the rows appear.
        UiManager::_Instance->InitAccoutDesPanel();
        ASSERT_EQ(Play("tap Canvas/AccoutDesPanel/Bg/Gear/Intensify\nframes 1\n"
                       "tap Canvas/IntensifyPanel/Bg/SelectBtn\nframes 1\n"),
                  0)
            << log.str();
    }
    void Choose(int piece) {
        // The list's rows are named by the piece's id, so this works only for a piece the list
        // holds.
        ASSERT_EQ(Play("tap Canvas/IntensifyPanel/Bg/OptionalEquip/Scroll View/Viewport/Content/" +
                       std::to_string(piece) + "\nframes 1\n"),
                  0)
            << log.str();
    }
    // The enhance button, pressed in this frame, so the roll draws what NextDraw foresees.
    void Step() {
        // Cleared here so that each check after a step sees the messages of that step alone.
        eng::Log::Clear();
        eng::Notice::Clear();
        // A failed ASSERT leaves only this helper, not the test, so the checks after the call
        // still run and may fail as well.
        ASSERT_TRUE(Widgets().IntensifyBtn->gameObject()->activeInHierarchy());
        Widgets().IntensifyBtn->Click();
        engine->RunFrames(1);
    }
    ::Improve& Row(int kind, int piece, int lv) {
        // A level alone is not enough here: weapons and outfits share the table, and each piece
        // has rows of its own.
        for (::Improve& row : Tables().improve)
            if (row.Type == kind && row.EqId == piece && row.Lv == lv) return row;
        ADD_FAILURE() << "no row " << kind << "/" << piece << "/" << lv;
        return Tables().improve.front();
    }
    ::Improve& ClubRow(int lv) { return Row(IntensifyPanelCtrl::kWeapon, kClub, lv); }
    // Refers straight into the slot, so assigning to it sets the level. The lookup is dereferenced
    // unchecked, so call it only while the slot holds the club.
    int& ClubLevel() { return Rows::FindById(Slot().AcctonWeapon, kClub)->Lv; }
    int NextDraw() {
        eng::Random draw;
        // The same seed the step takes from the clock, so the forecast is good only until the next
        // frame.
        draw.Seed(static_cast<uint32_t>(engine->clock().NowLocal().ticks));
        return draw.Range(1, 101);
    }
    // Looked up on each call, so it stays right after a case has torn the scene down and built it
    // anew.
    IntensifyPanelCtrl& Panel() {
        return *UiManager::_Instance->IntensifyPanelManager->IntensifyPanelctrl;
    }
    IntensifyPanelView& Widgets() {
        return *UiManager::_Instance->IntensifyPanelManager->IntensifyPanelview;
    }
    std::vector<std::string> Stars(const eng::Ref<eng::Object>& strip) {
        return StripSprites(strip.get());
    }
    std::vector<std::string> Icons(int a, int b, int c) {
        return {Tools::PlayerAccoutIcon(a), Tools::PlayerAccoutIcon(b), Tools::PlayerAccoutIcon(c)};
    }
    std::string FileText() { return AccountFile::ReadText(dir / "Accout.txt").text; }
    ::Data SavedSlot() { return FileAccounts().front().AcctonData.at(0); }
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        // A row marked for destruction can still be among the children; counting it would list
        // pieces from the former filling.
        for (const auto& row : Widgets().Content->children())
            if (!row->destroyPending()) ids.push_back(row->name());
        return ids;
    }
};

// AtDraw sets the Rate to the drawn number, the highest draw that still succeeds; BelowDraw sets
// one less, so the roll fails; Hundred cannot fail and Zero never rolls.
enum class Chance { AtDraw, BelowDraw, Zero, Hundred };

struct StepCase {
    const char* name;
    int level;
    int columns;                            // InNum
    int goldShort, energyShort, itemShort;  // one less than the cost; itemShort: of column B
    Chance chance;
    int levelAfter;
    int toast;  // Language id, or kNone
    // Whether the price was taken. A failed roll is paid too; only a refused step is not.
    bool paid;
    // Kept apart from the toast, because a failed roll is told differently by column count: one
    // column shows a toast and logs nothing, three do neither, none and four log it.
    bool failureLogged;
};

// The refusals also fix the order of the checks: gold is told before energy, and a chance of 0 is
// told only once gold, energy and items are all enough.
const StepCase kSteps[] = {
    {"gold and energy exactly enough", 1, 0, 0, 0, 0, Chance::AtDraw, 2, kNone, true, false},
    {"one gold short", 1, 0, 1, 0, 0, Chance::Hundred, 1, IntensifyPanelCtrl::kNoGoldText, false,
     false},
    {"one energy short", 1, 0, 0, 1, 0, Chance::Hundred, 1, IntensifyPanelCtrl::kNoEnergyText,
     false, false},
    {"both short: gold is told", 1, 0, 1, 1, 0, Chance::Hundred, 1, IntensifyPanelCtrl::kNoGoldText,
     false, false},
    {"an item short", 3, 2, 0, 0, 1, Chance::Hundred, 3, IntensifyPanelCtrl::kMissingText, false,
     false},
    {"no chance left, after the costs pass", 4, 2, 0, 0, 0, Chance::Zero, 4,
     IntensifyPanelCtrl::kTopText, false, false},
    {"a chance of 100", 5, 2, 0, 0, 0, Chance::Hundred, 6, kNone, true, false},
    {"one column, a success", 1, 1, 0, 0, 0, Chance::AtDraw, 2, IntensifyPanelCtrl::kSuccessText,
     true, false},
    {"one column, a failure at level 1", 1, 1, 0, 0, 0, Chance::BelowDraw, 1,
     IntensifyPanelCtrl::kFailureText, true, false},
    {"three columns, a failure at level 1", 1, 3, 0, 0, 0, Chance::BelowDraw, 1, kNone, true,
     false},
    {"four columns, a failure at level 1", 1, 4, 0, 0, 0, Chance::BelowDraw, 1, kNone, true, true},
    {"no columns, a failure drops a level", 5, 0, 0, 0, 0, Chance::BelowDraw, 4, kNone, true, true},
};

}  // namespace

TEST_F(GearEnhancement, AStepPaysRollsAndSavesAsItsCaseSays) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, so each case renews the game by hand; otherwise the row, the
        // pack and the save would carry over from the case before.
        TearDown();
        SetUp();
        EnterAt(c.level);
        ::Improve& row = ClubRow(c.level);
        // Overwrites the shipped costs in the live table, so the cases hold whatever the content
        // says about this level.
        row.InNum = c.columns;
        // Holds the place until the draw is known, just before the step.
        row.Rate = 100;
        row.InAP = kMaterials[0], row.InBP = kMaterials[1];
        row.InCP = kMaterials[2], row.InDP = kMaterials[3];
        row.InAPN = row.InBPN = row.InCPN = row.InDPN = 2;
        // Two of each item is exactly one step's cost. With itemShort 1, column B holds 2 - 1 = 1
        // and is the only one lacking.
        for (int k = 0; k < 4; ++k)
            Slot().AcctonProp.at(size_t(kMaterials[k])).Quantity = k == 1 ? 2 - c.itemShort : 2;
        // Set from the row's own price, so a paid step must end at exactly 0.
        Record().Gold = row.Gold - c.goldShort;
        Record().PlayerPower = row.Ep - c.energyShort;
        OpenList();
        Choose(kClub);
        ASSERT_TRUE(Widgets().Strong->activeSelf());
        // Taken after the panel is open and the club chosen, so only the step can account for a
        // change.
        const std::string before = FileText();
        const int draw = NextDraw();
        // With a draw of 1, BelowDraw would set a Rate of 0 and test the refusal instead of a
        // failed roll.
        ASSERT_TRUE(c.chance != Chance::BelowDraw || draw > 1) << "this clock cannot fail";
        // If the draw is 60, AtDraw sets 60 and succeeds and BelowDraw sets 59 and fails. It comes
        // right before the step, with no frame in between.
        row.Rate = c.chance == Chance::AtDraw      ? draw
                   : c.chance == Chance::BelowDraw ? draw - 1
                   : c.chance == Chance::Zero      ? 0
                                                   : 100;
        Step();

        EXPECT_EQ(ClubLevel(), c.levelAfter);
        // The panel keeps a level of its own, which must follow the slot's or the next step would
        // use the wrong row.
        EXPECT_EQ(Panel().Eqlv, c.levelAfter);
        EXPECT_EQ(Record().Gold, c.paid ? 0 : row.Gold - c.goldShort);
        EXPECT_EQ(Record().PlayerPower, c.paid ? 0 : row.Ep - c.energyShort);
        // Only the columns in use are paid: with two, A and B fall to 0 while C and D keep their
        // 2, even though the row names items for them.
        for (int k = 0; k < 4; ++k) {
            const int held = k == 1 ? 2 - c.itemShort : 2;
            EXPECT_EQ(Slot().AcctonProp[size_t(kMaterials[k])].Quantity,
                      c.paid && k < c.columns ? 0 : held)
                << "column " << k;
        }
        if (c.toast == kNone)
            EXPECT_FALSE(eng::Notice::Has("toast", ""));
        else
            EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(c.toast)));
        EXPECT_EQ(eng::Log::Contains(IntensifyPanelCtrl::kFailed), c.failureLogged);
        if (c.paid) {
            // Read from the file, so a step that pays in memory but forgets to save is caught.
            const ::Data saved = SavedSlot();
            EXPECT_EQ(Rows::FindById(saved.AcctonWeapon, kClub)->Lv, c.levelAfter);
            EXPECT_EQ(saved.AcctonArchive.at(0).Gold, 0);
            // The saved attack must equal one worked out afresh from the slot, for a dropped level
            // as well as a gained one.
            EXPECT_EQ(saved.AcctonArchive.at(0).Attack, Tools::DerivedAttack(Slot(), Tables()))
                << "the level's bonus counts at once";
        } else {
            EXPECT_EQ(FileText(), before) << "nothing saved";
        }
    }
}

TEST_F(GearEnhancement, TheListHoldsTheOwnedWeaponsAndOutfitsButNeverTheBackItems) {
    // Adds a second weapon to the list, next to the pieces a new game already owns.
    EnterNewGame([](::Data& slot) { Rows::FindById(slot.AcctonWeapon, kIronSword)->State = 2; });
    ASSERT_EQ(Rows::FindById(Slot().AcctonBack, kKnapsack)->State, 2) << "owned, yet not listed";
    OpenList();
    EXPECT_TRUE(Widgets().OptionalEquip->activeSelf());
    EXPECT_FALSE(Widgets().Strong->activeSelf());
    EXPECT_FALSE(Widgets().lvMax->activeSelf());
    // Weapons come first, then outfits, each named by its id; the knapsack's 8 is absent.
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"0", "1", "4"}));
    eng::Object* row = Widgets().Content->Find("4");
    EXPECT_EQ(row->FindComponent<eng::Text>("Text")->text, Tools::StrHin(Tables().suit[0].NameTX));
    EXPECT_EQ(row->GetComponent<IntensifyItem>()->lv, 1);

    // A second game in the same test, now with no weapon or outfit owned, so the list has to come
    // up empty.
    TearDown();
    SetUp();
    EnterNewGame([](::Data& slot) {
        for (::AcctonWeapon& w : slot.AcctonWeapon) w.State = 0;
        for (::AcctonSuit& s : slot.AcctonSuit) s.State = 0;
    });
    OpenList();
    EXPECT_TRUE(ListedIds().empty());
}

TEST_F(GearEnhancement, TheViewsShowTheLevelsTheirStarsAndTheTopLevel) {
    EnterAt(5);
    OpenList();
    Choose(kClub);
    const ::Improve& present = ClubRow(5);
    // The bonus is written as its name, a colon and its number, taken from the row of the present
    // level.
    EXPECT_EQ(Text(Widgets().NumberVealue.get()), Tools::StrHin(Tools::AbiTypeName(present.AtId)) +
                                                      ":" + std::to_string(present.AtNum));
    EXPECT_EQ(Text(Widgets().RateTips.get()),
              Tools::StrHin(IntensifyPanelCtrl::kRateWord) + std::to_string(present.Rate) + "%");
    EXPECT_EQ(Text(Widgets().Ep.get()),
              Tools::StrHin(IntensifyPanelCtrl::kEnergyWord) + std::to_string(present.Ep));
    EXPECT_EQ(Widgets().IntensifyBtn->gameObject()->FindComponent<eng::Text>("Text")->text,
              std::to_string(present.Gold) + Tools::StrHin(IntensifyPanelCtrl::kGoldWord));
    // One cell for each cost column the row uses.
    EXPECT_EQ(Widgets().PropContent->children().size(), size_t(present.InNum));
    // One level raises one star: from level 5 to level 6 the second star goes from 12 to 13.
    EXPECT_EQ(Stars(Widgets().OStarContent), Icons(13, 12, 12)) << "level 5";
    EXPECT_EQ(Stars(Widgets().PStarContent), Icons(13, 13, 12)) << "level 6";

    // Level 1: the present strip plain, the next strip the plainest tier; 0 and 20.
    const std::string plain = "Icon/Star/3";  // the star template's own
    // The frame after clearing lets the old stars go, so the strips read below hold only those
    // drawn by the calls that follow.
    Panel().PresentClear();
    Panel().StarClear();
    engine->RunFrames(1);
    Panel().OStarShow(1);
    Panel().PStarShow(1);
    Panel().StarShow(0);
    EXPECT_EQ(Stars(Widgets().OStarContent), (std::vector<std::string>(3, plain)));
    EXPECT_EQ(Stars(Widgets().PStarContent), Icons(11, 11, 11));
    EXPECT_EQ(Stars(Widgets().StarContent), Icons(11, 11, 11));
    Panel().StarClear();
    engine->RunFrames(1);
    // A level beyond the known range draws no star at all, where 0 above still draws a full strip.
    Panel().StarShow(20);
    EXPECT_TRUE(Stars(Widgets().StarContent).empty());

    // A success onto the top level shows the top view with its bonus and stars.
    ::Improve& last = ClubRow(9);
    // The slot and the panel must both be put at 9: the slot's level is the one raised, the
    // panel's picks the row.
    ClubLevel() = 9;
    Panel().PresentRefresh(IntensifyPanelCtrl::kWeapon, kClub, 9, Panel().EqIcon);
    engine->RunFrames(1);
    last.Rate = 100;
    Record().Gold = last.Gold;
    Record().PlayerPower = last.Ep;
    // Walks the columns the row really uses and fills each one's item, so the step cannot be
    // refused for a missing material.
    for (int k = 0; k < IntensifyPanelCtrl::Columns(last); ++k)
        Slot().AcctonProp.at(size_t(IntensifyPanelCtrl::Column(last, k)[0])).Quantity = 99;
    EXPECT_TRUE(Stars(Widgets().PStarContent).size() == 3u);
    Step();
    EXPECT_EQ(ClubLevel(), 10);
    EXPECT_FALSE(Widgets().Strong->activeSelf());
    EXPECT_TRUE(Widgets().lvMax->activeSelf());
    const ::Improve& top = ClubRow(10);
    EXPECT_EQ(Text(Widgets().AddDataText.get()),
              Tools::StrHin(Tools::AbiTypeName(top.AtId)) + ":" + std::to_string(top.AtNum));
    // All three stars of the next tier: level 10 completes what 13, 12, 12 at level 5 was on the
    // way to.
    EXPECT_EQ(Stars(Widgets().StarContent), Icons(14, 14, 14));
    EXPECT_EQ(Widgets().AddDataText->gameObject()->FindComponent<eng::Text>("Text")->text,
              Tools::StrHin(IntensifyPanelCtrl::kTopText));

    // Chosen from the list at the top, it opens in the top view; a level without a next row
    // leaves the next strip and value empty.
    OpenList();
    // This time the top view comes from choosing a piece already at level 10, not from a step that
    // reached it.
    Choose(kClub);
    EXPECT_TRUE(Widgets().lvMax->activeSelf());
    EXPECT_FALSE(Widgets().Strong->activeSelf());
    // Takes away the club's level 10 row, so level 9 has nothing after it. Erasing shifts the
    // rows, so the references taken into this table above must not be used from here on.
    Tables().improve.erase(
        std::remove_if(Tables().improve.begin(), Tables().improve.end(),
                       [](const ::Improve& r) { return r.Type == 1 && r.EqId == 0 && r.Lv == 10; }),
        Tables().improve.end());
    ClubLevel() = 9;
    Panel().PresentRefresh(IntensifyPanelCtrl::kWeapon, kClub, 9, Panel().EqIcon);
    engine->RunFrames(1);
    EXPECT_TRUE(Stars(Widgets().PStarContent).empty());
    EXPECT_EQ(Text(Widgets().Vealue.get()), "");
}

TEST_F(GearEnhancement, TheGuideStepCountsEnhancementsAndSavesAgainHalfASecondLater) {
    EnterAt(1);
    const ::Guide* step =
        Rows::FindBy(Tables().guide, &::Guide::Type, IntensifyPanelCtrl::kGuideType);
    // Asserted, because the step is dereferenced right below.
    ASSERT_TRUE(step);
    Record().GuideId = step->Id;
    // One enhancement short of the goal: if the goal were 5, the count would start at 4 and a
    // single step would finish it.
    Record().GuidePar = step->Par - 1;
    Record().Gold = 1000;
    Record().PlayerPower = 100;
    OpenList();
    Choose(kClub);
    // The row keeps its shipped Rate; the checks that follow look at the guide, not at whether the
    // club gained a level.
    Step();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(IntensifyPanelCtrl::kGuideDoneText)));
    EXPECT_EQ(Record().GuideId, step->Id + 1);
    // The count starts from 0 again for the step that follows.
    EXPECT_EQ(Record().GuidePar, 0);
    EXPECT_EQ(SavedSlot().AcctonArchive.at(0).GuideId, step->Id + 1);
    // Serves as a marker: it can reach the file only through a save made after this line.
    Record().Wood = 4321;  // in memory only
    // The two waits lie on either side of the half second: after 0.3 the file must still lack the
    // marker, after 0.6 it must have it.
    ASSERT_EQ(Play("wait 0.3\n"), 0);
    EXPECT_NE(SavedSlot().AcctonArchive.at(0).Wood, 4321);
    ASSERT_EQ(Play("wait 0.3\n"), 0);
    EXPECT_EQ(SavedSlot().AcctonArchive.at(0).Wood, 4321) << "saved again 0.5 s after";

    // Under a step of another kind the count stays.
    Record().GuideId = 1;
    Record().GuidePar = 0;
    // Enough of the material that the step at level 2 asks for, so it is not refused for want of
    // it.
    Slot().AcctonProp.at(size_t(ClubRow(2).InAP)).Quantity = 10;
    const int gold = Record().Gold;
    Step();
    // Checked first, because a refused step would also leave the guide's count alone and prove
    // nothing.
    EXPECT_LT(Record().Gold, gold) << "the step ran";
    EXPECT_EQ(Record().GuidePar, 0);
    EXPECT_EQ(Record().GuideId, 1);
}

TEST_F(GearEnhancement, AStepCountsThePackWhenPressedAndNeedsTheOwnedPiece) {
    EnterAt(2);
    ::Improve& row = ClubRow(2);
    // The test fills and empties only the first column's item, so it depends on the row having
    // just that one.
    ASSERT_EQ(row.InNum, 1);
    Record().Gold = 1000;
    Record().PlayerPower = 100;
    Slot().AcctonProp.at(size_t(row.InAP)).Quantity = row.InAPN;
    // Nothing chosen yet.
    UiManager::_Instance->InitIntensifyPanel();
    eng::Log::Clear();
    // Called directly, as no piece is chosen yet and Step insists on a visible enhance button.
    Panel().Intensify();
    EXPECT_TRUE(eng::Log::Contains(IntensifyPanelCtrl::kBadData));

    OpenList();
    Choose(kClub);
    EXPECT_TRUE(Panel().AT) << "held when drawn";
    // Emptied after the panel was drawn, so the step is refused only if it counts the pack again
    // when pressed.
    Slot().AcctonProp.at(size_t(row.InAP)).Quantity = 0;
    Step();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(IntensifyPanelCtrl::kMissingText)));
    EXPECT_EQ(Record().Gold, 1000) << "nothing paid";

    // An item no row names, or outside the pack, is missing.
    row.InAP = 5000;
    // The changed row needs a new drawing before the panel can show it; the step is then refused
    // just as for an empty stack.
    Panel().PresentRefresh(IntensifyPanelCtrl::kWeapon, kClub, 2, 0);
    EXPECT_FALSE(Panel().AT) << "the flags are drawn anew";
    Step();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(IntensifyPanelCtrl::kMissingText)));

    // The piece gone from the slot: stopped before anything is paid.
    row.InNum = 0;
    // With no columns left to check and plenty of gold and energy, the missing club is the one
    // thing that can stop the step. ClubLevel must not be called after this.
    std::erase_if(Slot().AcctonWeapon, [](const ::AcctonWeapon& w) { return w.Id == kClub; });
    // Taken after the club was removed and before the step, so equal text means the stopped step
    // wrote nothing.
    const std::string before = FileText();
    Step();
    EXPECT_TRUE(eng::Log::Contains(IntensifyPanelCtrl::kBadData));
    EXPECT_EQ(Record().Gold, 1000);
    EXPECT_EQ(FileText(), before);

    // A level without a row: only saved.
    Panel().Eqlv = 77;
    // Again a marker for the save: finding it in the file shows that the step saved, while the
    // unchanged gold shows that nothing was paid.
    Record().Wood = 4321;
    Step();
    EXPECT_EQ(SavedSlot().AcctonArchive.at(0).Wood, 4321);
    EXPECT_EQ(Record().Gold, 1000);
}
