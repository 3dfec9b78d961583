// The talent yield bonus on the pack of a new game in "Main": which levels and kinds roll, the
// cap of the pack, and the popup's amount; the work gate of study requirements; the book test.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "progression/ProgressionFixture.h"
#include "progression/TalentTools.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kTopLevel = 19;

class TalentYield : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        EnterNewGame();
        // Level rows that never roll, twelve talents at level 1; a case changes what it needs.
        Tables().study.assign(kTopLevel, ::Study{.Ep = 0, .MinExp = 1, .MaxExp = 1});
        for (int i = 0; i < kTopLevel; ++i) Tables().study[size_t(i)].Lv = i + 1;
        Slot().Talentdata.clear();
        for (int t = 0; t < Tools::kTalentKinds; ++t) Slot().Talentdata.push_back({t + 1, 1, 0});
    }
    // The item of the first Prop row of that type.
    static int ItemOfType(int type) {
        for (const ::Prop& row : Tables().prop)
            if (row.Type == type) return row.Id;
        ADD_FAILURE() << "no item of type " << type;
        return 0;
    }
    static std::string LastPopup() {
        std::string last;
        for (const eng::NoticeLine& line : eng::Notice::All())
            if (line.kind == "popup") last = line.text;
        return last;
    }
};

struct BonusCase {
    const char* name;
    int level;     // of the item's talent
    int ep;        // of the level row at position level - 1
    int amount;    // MinExp = MaxExp of that row
    int before;    // pack count
    int capacity;  // Archive::GridNumber
    int after;
    int shown;  // the popup's "+ n"
    bool bonus;
};

TEST_F(TalentYield, TheBonusRollsAboveLevelOneAndStopsAtTheCapacity) {
    const BonusCase cases[] = {
        {"level 1 never rolls", 1, 100, 5, 10, 500, 11, 1, false},
        {"chance 0 never wins", 6, 0, 5, 10, 500, 11, 1, false},
        {"level 2 reads the row at position 1", 2, 100, 4, 10, 500, 14, 4, true},
        {"the cap: 497 and 5 give 500 and show 3", 12, 100, 5, 497, 500, 500, 3, true},
        {"exactly to the cap shows the whole bonus", 19, 100, 5, 495, 500, 500, 5, true},
        {"one below the cap without a bonus fills it", 4, 0, 5, 499, 500, 500, 1, false},
    };
    const int item = ItemOfType(3);
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        ::Study& row = Tables().study.at(size_t(c.level - 1));
        row.Ep = c.ep;
        row.MinExp = row.MaxExp = c.amount;
        Slot().Talentdata.at(3).Lv = c.level;
        Record().GridNumber = c.capacity;
        Slot().AcctonProp.at(size_t(item)).Quantity = c.before;
        EXPECT_EQ(Tools::GainWithTalentYield(item), c.bonus);
        EXPECT_EQ(Slot().AcctonProp.at(size_t(item)).Quantity, c.after);
        EXPECT_EQ(LastPopup(), Tools::StrHin(Tables().prop.at(size_t(item)).NameTX) + " + " +
                                   std::to_string(c.shown));
        row.Ep = 0;
    }
}

TEST_F(TalentYield, OnlyTheItemsOwnKindRaisesIt) {
    for (::Study& row : Tables().study) row.Ep = 100;
    for (::TalentData& talent : Slot().Talentdata) talent.Lv = kTopLevel;
    Slot().Talentdata.at(5).Lv = 1;
    const int item = ItemOfType(5);
    Tables().prop.at(size_t(ItemOfType(0))).Type = 12;  // goods no talent is about
    const int untalented = ItemOfType(12);
    const int before = Slot().AcctonProp.at(size_t(item)).Quantity;
    EXPECT_FALSE(Tools::GainWithTalentYield(item)) << "its own talent is at level 1";
    EXPECT_FALSE(Tools::GainWithTalentYield(untalented)) << "type 12 has no talent";
    EXPECT_EQ(Slot().AcctonProp.at(size_t(item)).Quantity, before + 1);

    Slot().Talentdata.at(5).Lv = 40;  // a level the table does not describe
    EXPECT_FALSE(Tools::GainWithTalentYield(item));
    Slot().Talentdata.resize(3);  // a save without that talent's entry
    EXPECT_FALSE(Tools::GainWithTalentYield(item));
    EXPECT_EQ(Slot().AcctonProp.at(size_t(item)).Quantity, before + 3);
}

TEST_F(TalentYield, TheWorkGateNeedsTheRequiredLevel) {
    Tables().study.push_back({.Id = 500, .Type = 8, .Lv = 6});
    Tables().study.push_back({.Id = 501, .Type = 99, .Lv = 1});
    const struct {
        const char* name;
        int study;
        int level;  // of the talent with ID 8
        bool passes;
    } cases[] = {
        {"exactly the level", 500, 6, true}, {"above it", 500, 7, true},
        {"one below", 500, 5, false},        {"a row naming no talent", 501, 19, false},
        {"no such row", 502, 19, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().Talentdata.at(7).Lv = c.level;
        EXPECT_EQ(Tools::PlayerTalentWork(c.study), c.passes);
    }
}

TEST_F(TalentYield, TheBookTestNamesWhatIsShortOrMissing) {
    Tables().study.push_back({.Id = 500, .Type = 1, .Lv = 3});
    Tables().friendship.push_back({.Id = 900, .FriendId = 77, .Lv = 2});
    Tables().friendship.push_back({.Id = 901, .FriendId = 78, .Lv = 2});
    Slot().Frienddata = {{.Id = 77, .Lv = 2}};
    const struct {
        const char* name;
        ::Book book;
        int result;
        const char* log;
    } cases[] = {
        {"nothing required", {.Id = 1}, 1, nullptr},
        {"a short talent, a met friend", {.Id = 1, .TalentA = 500, .FriendD = 900}, 2, nullptr},
        {"a missing friendship row after a short talent",
         {.Id = 1, .TalentA = 500, .FriendC = 999},
         0,
         "没有找个好友"},
        {"a friend never met", {.Id = 1, .FriendC = 901}, 0, "没有记录找个好友"},
        {"a missing study row", {.Id = 1, .TalentB = 999}, 0, "没有找个科技"},
        {"no such book", {.Id = 2}, 0, "没有找个配方"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::Clear();
        Tables().book = {c.book};
        EXPECT_EQ(Tools::BookOpen(1), c.result);
        if (c.log) {
            EXPECT_TRUE(eng::Log::Contains(c.log));
        }
    }
}

}  // namespace
