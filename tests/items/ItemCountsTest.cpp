// Gains, costs, room tests and lookups on the pack, as the player sees them: the counts, the
// gain popups and the no-room toast.
#include <functional>

#include "ItemFixture.h"
#include "platform/core/Log.h"

namespace {

using Strings = std::vector<std::string>;

class ItemCounts : public ItemFixture {};

}  // namespace

TEST_F(ItemCounts, GainsStopAtTheCapacityAndCostsAtZero) {
    struct Case {
        const char* what;
        int held;
        std::function<void()> act;
        int after;
        Strings popups;
        Strings toasts;
        bool shortLine = false;
    };
    // The capacity is 500 per item. With 495 held, a gain of 6 puts in 5, so the popup says 5 and
    // the toast names the 1 left over. A count already above the capacity is not cut back: 520
    // stays 520 and the whole gain is refused. A cost of 3 from 2 stops at 0 and logs the
    // shortage.
    const Case cases[] = {
        {"a gain that fills the room",
         495,
         [] { Tools::PlayerGatherTWO(kWood, 5); },
         500,
         {"Wood + 5"},
         {}},
        {"a gain one past the room",
         495,
         [] { Tools::PlayerGatherTWO(kWood, 6); },
         500,
         {"Wood + 5"},
         {"Full. Left: 1Wood"}},
        {"a gain on a full stack",
         500,
         [] { Tools::PlayerGatherTWO(kWood, 3); },
         500,
         {},
         {"Full. Left: 3Wood"}},
        {"a gain on a count above the capacity",
         520,
         [] { Tools::PlayerGatherTWO(kWood, 2); },
         520,
         {},
         {"Full. Left: 2Wood"}},
        {"a cost beyond the count", 2, [] { Tools::PlayerCosProp(kWood, 3); }, 0, {}, {}, true},
        {"a cost of nothing", 0, [] { Tools::PlayerCosProp(kWood, 0); }, 0, {}, {}},
        {"a cost within the count", 9, [] { Tools::PlayerCosProp(kWood, 4); }, 5, {}, {}},
        {"a gain of an item no row has", 7, [] { Tools::PlayerGatherTWO(99, 3); }, 7, {}, {}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once for the test. Running it again per case empties
        // the notices and the log; without that, popups would pile up and the shortage line would
        // still be found in the cases after the one that logs it.
        SetUp();
        Count(kWood) = c.held;
        c.act();
        EXPECT_EQ(Count(kWood), c.after) << c.what;
        // Count uses the item id as the index of its record, so gains and costs must neither add,
        // drop nor reorder records.
        EXPECT_EQ(Slot().AcctonProp.size(), tables.prop.size()) << c.what << ": no record moves";
        EXPECT_EQ(Slot().AcctonProp[kWood].Id, kWood) << c.what;
        EXPECT_EQ(Popups(), c.popups) << c.what;
        EXPECT_EQ(Toasts(), c.toasts) << c.what;
        EXPECT_EQ(eng::Log::Contains("背包道具不够"), c.shortLine) << c.what;
    }
}

TEST_F(ItemCounts, ABuildingIsPaidWholeOrNotAtAll) {
    // Object 7 needs 2 wood and 3 stone; object 8 names wood twice, 3 and 3.
    tables.item = {::Item{.Id = 1,
                          .ObjectId = 7,
                          .PropAId = kWood,
                          .PropAQTY = 2,
                          .PropBId = kStone,
                          .PropBQTY = 3},
                   ::Item{.Id = 2,
                          .ObjectId = 8,
                          .PropAId = kWood,
                          .PropAQTY = 3,
                          .PropBId = kWood,
                          .PropBQTY = 3}};
    struct Case {
        const char* what;
        int object, wood, stone;
        bool paid;
        int woodAfter, stoneAfter;
    };
    // Object 8 shows that the two needs are summed: 5 wood covers either 3 alone but not 6
    // together, so nothing is taken, while 6 wood pays both and leaves 0.
    const Case cases[] = {
        {"materials A and B alone", 7, 5, 3, true, 3, 0},
        {"short of B", 7, 5, 2, false, 5, 2},
        {"one material twice, held for one pair only", 8, 5, 0, false, 5, 0},
        {"one material twice, held for both", 8, 6, 0, true, 0, 0},
        {"no Item row for the object", 9, 5, 5, false, 5, 5},
    };
    for (const Case& c : cases) {
        Count(kWood) = c.wood;
        Count(kStone) = c.stone;
        EXPECT_EQ(Tools::PlayerDeduct(c.object), c.paid) << c.what;
        EXPECT_EQ(Count(kWood), c.woodAfter) << c.what;
        EXPECT_EQ(Count(kStone), c.stoneAfter) << c.what;
    }
    // The log is not cleared between the cases, so this one check covers them all.
    EXPECT_FALSE(eng::Log::Contains("背包道具不够")) << "nothing is paid while short";
}

TEST_F(ItemCounts, RoomTestsAndLookups) {
    struct Case {
        int held, amount;
        bool fits;
        int inPack;
    };
    // The two functions differ at the exact fit: 490 + 10 reaches 500, which PutPackPropNum
    // refuses while InPack still lets all 10 in.
    const Case cases[] = {
        {490, 9, true, 9},  {490, 10, false, 10}, {490, 15, false, 10},
        {500, 1, false, 0}, {520, 5, false, 0},  // a count above the capacity leaves no room
    };
    for (const Case& c : cases) {
        Count(kStone) = c.held;
        EXPECT_EQ(Tools::PutPackPropNum(kStone, c.amount), c.fits) << c.held << " + " << c.amount;
        EXPECT_EQ(Tools::InPack(kStone, c.amount), c.inPack) << c.held << " + " << c.amount;
    }
    EXPECT_FALSE(Tools::PutPackPropNum(99, 1));
    EXPECT_EQ(Tools::InPack(99, 1), 0);
    // PropName gives the text's id, not the text. Id 99 has no row, so its name and icon fall back
    // to 0 and its pile to 20.
    EXPECT_EQ(Tools::PropName(kBread), 3);
    EXPECT_EQ(Tools::PropName(99), 0);
    EXPECT_EQ(Tools::PropIcon(99), 0);
    EXPECT_EQ(Tools::PropMaxPile(kBread), 10);
    EXPECT_EQ(Tools::PropMaxPile(99), 20);

    // The number of records is what counts against GridNumber here, not the quantities: the 520
    // stone left by the loop do not make the pack full.
    EXPECT_FALSE(Tools::PackFullMax()) << "six records under a capacity of 500";
    Record().GridNumber = 6;
    EXPECT_TRUE(Tools::PackFullMax());
}

TEST_F(ItemCounts, CountsThroughTheAccountInPlayAndTheHubsSlot) {
    Count(kStone) = 4;
    EXPECT_EQ(Tools::PropNum(kStone), 4);
    EXPECT_EQ(Tools::NowPropNum(kStone), 4);
    EXPECT_TRUE(Tools::PlayerPackMackNumber(kStone, 4));
    EXPECT_FALSE(Tools::PlayerPackMackNumber(kStone, 5));

    // PropNum and PlayerPackMackNumber go by this id, NowPropNum by hub.playerdata. With the id
    // changed the first two see 0 held, which still meets a need of 0.
    tables.Curret->AcctonDataId = 2;  // no slot of the account has that id
    EXPECT_EQ(Tools::PropNum(kStone), 0);
    EXPECT_TRUE(Tools::PlayerPackMackNumber(kStone, 0));
    EXPECT_FALSE(Tools::PlayerPackMackNumber(kStone, 1));
    EXPECT_EQ(Tools::NowPropNum(kStone), 4) << "the hub's slot is still there";
}

TEST_F(ItemCounts, ThePopupWithoutAGainShowsOnlyWhatWouldFit) {
    Count(kWood) = 490;
    // The limit is as strict as in PutPackPropNum: 490 + 9 shows a popup, 490 + 10 does not.
    Tools::UpPron(kWood, 9);
    Tools::UpPron(kWood, 10);
    EXPECT_EQ(Popups(), Strings{"Wood + 9"});
    EXPECT_EQ(Count(kWood), 490);
}
