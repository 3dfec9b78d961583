// The new game's player record and lists, and the upgrade of a used slot to newer tables.
#include <gtest/gtest.h>

#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"

namespace {

// State 3 and Num 4 differ from the fixed start levels 1 and 2, so a value copied from the row can
// be told from a constant. Tables not filled here, such as the cars, stay empty.
void FillTwoRowsEach(DataManager& t) {
    for (int id : {0, 1}) {
        t.tool.push_back(::Tool{});
        t.tool.back().Id = id;
        t.tool.back().State = 3;
        t.weapon.push_back(::Weapon{});
        t.weapon.back().Id = id;
        t.talent.push_back(::Talent{});
        t.talent.back().Id = id;
        t.friend_.push_back(::Friend{});
        t.friend_.back().Id = id;
        t.prop.push_back(::Prop{});
        t.prop.back().Id = id;
        t.mappron.push_back(::MapPron{});
        t.mappron.back().Id = id;
        t.mappron.back().Num = 4;
    }
}

}  // namespace

TEST(SlotBuilder, ANewRecordTakesTheLevelOneRowAndKeepsDefaultsWithoutOne) {
    DataManager t;
    EXPECT_EQ(SlotBuilder::NewRecord("Tovek", t).Hp, 0) << "no Level row: the defaults stay";
    EXPECT_EQ(SlotBuilder::NewRecord("Tovek", t).PlayerPower, 200);
    // The row for level 2 stands first, so taking the first row instead of the one with Lv 1 would
    // give 140 Hp and not 90.
    t.level = {::Level{.Lv = 2, .Exp = 90, .Ep = 220, .Att = 50, .Hp = 140},
               ::Level{.Lv = 1, .Exp = 50, .Ep = 180, .Att = 12, .Hp = 90}};
    ::Archive r = SlotBuilder::NewRecord("Tovek", t);
    EXPECT_EQ(r.PlayerName, "Tovek");
    EXPECT_EQ(r.LV, 1);
    EXPECT_EQ(r.Hp, 90);
    EXPECT_EQ(r.MaxHp, 90);
    EXPECT_EQ(r.Exp, 0);
    // Exp starts at 0 and its limit comes from the row's Exp of 50. Both the current and the
    // maximum values of health and power are filled from the same row.
    EXPECT_EQ(r.MaxExp, 50) << "the first experience gain is no free level-up";
    EXPECT_EQ(r.PlayerPower, 180);
    EXPECT_EQ(r.MaxPlayerPower, 180);
    EXPECT_EQ(r.Attack, 12);
    // The Level row has no gold or grid number; these are the same for each new record.
    EXPECT_EQ(r.Gold, 100);
    EXPECT_EQ(r.GridNumber, 500);
    EXPECT_EQ(r.PlayerSence, "Main");
}

// Start levels depend on the list: a tool takes its row's State, a weapon and a talent start at 1,
// and a friend starts at 2.
TEST(SlotBuilder, ANewGameHasOneEntryPerRowMadeFromTheRow) {
    DataManager t;
    FillTwoRowsEach(t);
    ::Data slot;
    SlotBuilder::FillLists(slot, t);
    ASSERT_EQ(slot.AcctonTool.size(), 2u);
    EXPECT_EQ(slot.AcctonTool[1].Id, 1);
    EXPECT_EQ(slot.AcctonTool[1].Lv, 3) << "a tool starts at its row's State";
    EXPECT_EQ(slot.AcctonWeapon[0].Lv, 1);
    EXPECT_EQ(slot.Talentdata[1].ID, 1);
    EXPECT_EQ(slot.Talentdata[1].Lv, 1);
    EXPECT_EQ(slot.Frienddata[0].Lv, 2);
    EXPECT_EQ(slot.mapPn[1].Num, 4);
    EXPECT_EQ(slot.AcctonProp.size(), 2u);
    EXPECT_TRUE(slot.AcctonCar.empty()) << "an empty table gives an empty list";
}

TEST(SlotBuilder, TheUpgradeAppendsNewRowsToEveryTableAlignedList) {
    DataManager t;
    FillTwoRowsEach(t);
    ::Data slot;
    SlotBuilder::FillLists(slot, t);
    // These values differ from the start levels 3 and 1, so an upgrade that rebuilt the lists
    // instead of appending would be noticed.
    slot.AcctonTool[0].Lv = 9;
    slot.Talentdata[0].Lv = 7;
    t.tool.push_back(::Tool{});
    t.tool.back().Id = 2;
    t.weapon.push_back(::Weapon{});
    t.weapon.back().Id = 2;
    t.talent.push_back(::Talent{});
    t.talent.back().Id = 2;
    SlotBuilder::UpgradeLists(slot, t);

    ASSERT_EQ(slot.AcctonTool.size(), 3u);
    EXPECT_EQ(slot.AcctonTool[2].Id, 2);
    EXPECT_EQ(slot.AcctonTool[0].Lv, 9) << "earlier entries keep their values";
    ASSERT_EQ(slot.AcctonWeapon.size(), 3u) << "lists beyond the first five are upgraded too";
    // An appended weapon starts at level 1, the same as in a new game.
    EXPECT_EQ(slot.AcctonWeapon[2].Lv, 1);
    ASSERT_EQ(slot.Talentdata.size(), 3u);
    EXPECT_EQ(slot.Talentdata[2].ID, 2);
    EXPECT_EQ(slot.Talentdata[0].Lv, 7);
    EXPECT_EQ(slot.AcctonProp.size(), 2u) << "an unchanged table leaves its list alone";
}

// Two entries against two rows end the work at once, so ids 5 and 6 stay. Only when the counts
// differ are ids compared: three entries with 1, 0 and 8 lack nothing, while a single 1 lacks 0,
// which goes to the end. An entry whose id has no row, such as 8, is not removed.
TEST(SlotBuilder, TheUpgradeGoesByCountThenById) {
    struct Case {
        const char* what;
        std::vector<int> entryIds;
        std::vector<int> expected;
    };
    // The table holds ids 0 and 1.
    const Case cases[] = {
        {"equal counts are left alone even with other ids", {5, 6}, {5, 6}},
        {"more entries holding every id: nothing added or removed", {1, 0, 8}, {1, 0, 8}},
        {"a missing id is appended at the end", {1}, {1, 0}},
    };
    DataManager t;
    FillTwoRowsEach(t);
    for (const Case& c : cases) {
        ::Data slot;
        for (int id : c.entryIds)
            slot.AcctonProp.push_back(::AcctonProp{.Id = id, .Quantity = 3, .Num = 0});
        SlotBuilder::UpgradeLists(slot, t);
        std::vector<int> ids;
        for (auto& e : slot.AcctonProp) ids.push_back(e.Id);
        EXPECT_EQ(ids, c.expected) << c.what;
        // The first entry keeps its Quantity of 3 in each case, so existing entries are neither
        // moved from the front nor reset.
        EXPECT_EQ(slot.AcctonProp.front().Quantity, 3) << c.what;
    }
}
