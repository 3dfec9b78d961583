// Drop rolls, the opening of a drop group, the pet pack's gain and item use with its codes.
#include <functional>

#include "ItemFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerMoveAi.h"

namespace {

using Strings = std::vector<std::string>;

// The tests write small tables and stacks into the fixture's world, call the Tools functions
// directly and compare counts, codes and notices. A drop passes two chances in turn, first the
// Drop row's and then the product's, and the gain ends in the pack or the pet pack. Loops that
// need an untouched world call SetUp again for each case, because a case may alter tables or the
// account as well as the stacks.
class DropAndUse : public ItemFixture {
public:
    // One Drop row at position 0 (group 1) naming product 10, which gives 2 stone.
    void OneRow(int rowRatio, int productRatio) {
        // The row is reached in two ways, which use different numbers: a single roll takes its
        // position, 0 here, while opening a group goes by Id.
        tables.drop = {::Drop{.Id = 1, .Ratio = rowRatio, .ProductId = 10}};
        tables.product = {
            ::Product{.Id = 10, .PropId = kStone, .Amount = 2, .Ratio = productRatio}};
    }
    // The generator is seeded again on each call, so a given pair of ratios produces the same
    // count on every run and the bounds cannot fail by chance.
    int Wins(int rolls) {
        eng::Random::Shared().Seed(12345);
        int wins = 0;
        for (int i = 0; i < rolls; ++i) wins += Tools::DropOutTWO(0).has_value();
        return wins;
    }

protected:
    // Makes the figure known through the hub. Tests that skip this run without a player figure,
    // which a summon refuses.
    eng::Object* AddFigure() {
        eng::Object* figure = t.scene().CreateObject("Player");
        figure->AddComponent<PlayerMoveAi>();
        hub.player = figure;
        return figure;
    }

public:
    // Public because the case lambdas call it through a DropAndUse reference, where a protected
    // member would not be reachable. A stack is written as item, quantity and slot number, with
    // slots counted from 1.
    void PetStacks(std::vector<::PetGrid> stacks, int slots) {
        Slot().petGrid = std::move(stacks);
        Record().Petgrid = slots;
    }
};

}  // namespace

TEST_F(DropAndUse, BothStagesOfTheRollHoldTheirChances) {
    struct Case {
        int rowRatio, productRatio;
        int low, high;  // of 10 000 seeded rolls
    };
    // A row wins when a roll from 0 to 9999 is not above its ratio: 9999 wins each time, 4999 half
    // the time, 0 once in 10 000 and -1 never. The product stage differs at 0, which grants
    // nothing. For the half chance the standard deviation is 50 wins, so 300 either way is a wide
    // margin.
    const Case cases[] = {
        {9999, 9999, 10000, 10000},  // always
        {-1, 9999, 0, 0},            // never
        {0, 9999, 0, 5},             // one time in 10 000
        {9999, 0, 0, 0},             // a product at 0 is never granted
        {4999, 9999, 4700, 5300},    // half
    };
    for (const Case& c : cases) {
        OneRow(c.rowRatio, c.productRatio);
        const int wins = Wins(10000);
        EXPECT_GE(wins, c.low) << c.rowRatio << "/" << c.productRatio;
        EXPECT_LE(wins, c.high) << c.rowRatio << "/" << c.productRatio;
    }
    tables.product.clear();
    EXPECT_EQ(Wins(100), 0) << "a row naming no product yields nothing";
}

TEST_F(DropAndUse, AGroupCanYieldOneProductSeveralTimesAndLogsEmptyRows) {
    // Three rows belong to group 3. Two win and give 2 stone each, making 4, and the third cannot
    // win and causes the log line. Counting the group 4 row as well would give 6.
    tables.drop = {::Drop{.Id = 3, .Ratio = 9999, .ProductId = 10},
                   ::Drop{.Id = 4, .Ratio = 9999, .ProductId = 10},  // another group
                   ::Drop{.Id = 3, .Ratio = 9999, .ProductId = 10},
                   ::Drop{.Id = 3, .Ratio = -1, .ProductId = 10}};
    tables.product = {::Product{.Id = 10, .PropId = kStone, .Amount = 2, .Ratio = 9999}};
    Tools::OpenDropGroup(3);
    EXPECT_EQ(Count(kStone), 4);
    // Each winning row reports its own gain; they are not added up into one popup.
    EXPECT_EQ(Popups(), (Strings{"Stone + 2", "Stone + 2"}));
    EXPECT_TRUE(eng::Log::Contains("掉落物品不存在！"));

    Tools::OpenDropGroup(3, {.toPetPack = true});
    ASSERT_EQ(Slot().petGrid.size(), 0u) << "a pet pack without slots takes nothing";
    // The leftover is 2 and not 4, since each winning row is handed to the pet pack separately.
    EXPECT_EQ(Toasts().back(), "Full. Left: 2Stone");
}

TEST_F(DropAndUse, ThePetPackFillsItsStacksThenItsFreeSlots) {
    struct Case {
        const char* what;
        std::vector<::PetGrid> before;
        int slots, gain;
        std::vector<int> quantities;
        Strings popups, toasts;
    };
    // A stack holds at most 10. In the second case 15 stone arrive: 2 top up the stack of 8, 10
    // fill the free slot, and the remaining 3 are reported as left over. The popup names the 12
    // that went in, and a gain that finds no room at all gives no popup.
    const Case cases[] = {
        {"both slots hold other items",
         {{kWood, 1, 1}, {kBread, 1, 2}},
         2,
         5,
         {1, 1},
         {},
         {"Full. Left: 5Stone"}},
        {"a stack at 8, one free slot",
         {{kStone, 8, 2}},
         2,
         15,
         {10, 10},
         {"Stone + 12"},
         {"Full. Left: 3Stone"}},
        {"the lowest free slot first", {{kStone, 10, 2}}, 3, 4, {10, 4}, {"Stone + 4"}, {}},
        {"all fits the stack", {{kStone, 3, 1}}, 1, 7, {10}, {"Stone + 7"}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        PetStacks(c.before, c.slots);
        Tools::PlayerGatherPet(kStone, c.gain);
        std::vector<int> quantities;
        for (const ::PetGrid& s : Slot().petGrid) quantities.push_back(s.Quantity);
        EXPECT_EQ(quantities, c.quantities) << c.what;
        EXPECT_EQ(Popups(), c.popups) << c.what;
        EXPECT_EQ(Toasts(), c.toasts) << c.what;
    }
    // Still the state of the last case: 3 + 7 fills the one stack to exactly 10, so no second
    // stack is begun.
    EXPECT_EQ(Slot().petGrid.size(), 1u);
    // One stone tops up the stack in slot 3 and the other starts a new stack in slot 1. The new
    // stack is appended to the list, so list order need not follow slot numbers.
    PetStacks({{kStone, 9, 3}}, 3);
    Tools::PlayerGatherPet(kStone, 2);
    ASSERT_EQ(Slot().petGrid.size(), 2u);
    EXPECT_EQ(Slot().petGrid[1].Number, 1) << "slot 1 was free";
}

TEST_F(DropAndUse, EveryUseCodeAndWhatItLeaves) {
    struct Case {
        const char* what;
        std::function<void(DropAndUse&)> setUp;
        std::function<int()> use;
        int code;
        const char* toast;    // nullptr: none
        const char* logLine;  // nullptr: none expected
    };
    // A result of 1 means used with some left and 0 means the last one was used. Negative codes
    // are refusals: -1 too few free slots, -2 no table row for the item, -3 no such stack, -4 no
    // save slot, -5 not usable now. Pack slots count from 1 while records are indexed by item id,
    // hence the + 1 on each id.
    const Case cases[] = {
        {"bread from the pack, more left", [](DropAndUse& f) { f.Count(kBread) = 2; },
         [] { return Tools::PlayerUse(kBread + 1, 20); }, 1, nullptr, nullptr},
        {"the last bread in the pack", [](DropAndUse& f) { f.Count(kBread) = 1; },
         [] { return Tools::PlayerUse(kBread + 1, 20); }, 0, nullptr, nullptr},
        {"an empty pack record is no stack", [](DropAndUse&) {},
         [] { return Tools::PlayerUse(kBread + 1, 20); }, -3, nullptr, "档案中无此道具！"},
        {"a slot past the pack", [](DropAndUse&) {}, [] { return Tools::PlayerUse(40, 20); }, -3,
         nullptr, "档案中无此道具！"},
        {"an item that cannot be used", [](DropAndUse& f) { f.Count(kWood) = 1; },
         [] { return Tools::PlayerUse(kWood + 1, 20); }, -5, "Cannot use", nullptr},
        {"a travel item with nowhere to go", [](DropAndUse& f) { f.Count(kPass) = 1; },
         [] { return Tools::PlayerUse(kPass + 1, 20); }, -5, nullptr, nullptr},
        {"a summon with no figure to stand by", [](DropAndUse& f) { f.Count(kWhistle) = 1; },
         [] { return Tools::PlayerUse(kWhistle + 1, 20); }, -5, "Cannot use", nullptr},
        {"no slot of the account in play", [](DropAndUse& f) { f.tables.Curret->AcctonDataId = 9; },
         [] { return Tools::PlayerUse(kBread + 1, 20); }, -4, nullptr, "无此档案！"},
        {"a pet stack of an item no row has",
         [](DropAndUse& f) {
             // The stack exists in its slot, so the lookup gets past -3 and fails at the item
             // table, as no row has id 77.
             f.PetStacks({{77, 1, 1}}, 4);
         },
         [] { return Tools::PlayerPetUse(1, 4); }, -2, nullptr, "道具表中无此道具！"},
        {"a chest that needs more free slots",
         [](DropAndUse& f) {
             // Two of the four slots are taken, which leaves 2 free where the chest asks for 3.
             f.tables.prop[kChest].Vacancy = 3;
             f.PetStacks({{kChest, 1, 1}, {kWood, 1, 2}}, 4);
         },
         [] { return Tools::PlayerPetUse(1, 4); }, -1, "Need 3 places", nullptr},
        {"the last of a pet stack",
         [](DropAndUse& f) {
             f.PetStacks({{kBread, 1, 2}}, 4);
         },
         [] { return Tools::PlayerPetUse(2, 4); }, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Earlier cases change the account's slot number and a table row, which would carry over
        // into the next case without a new world.
        SetUp();
        c.setUp(*this);
        // Copies, not references, so they still hold the counts from before the use.
        const std::vector<::AcctonProp> pack = Slot().AcctonProp;
        const std::vector<::PetGrid> pets = Slot().petGrid;
        EXPECT_EQ(c.use(), c.code) << c.what;
        // The whole list is compared, so a case without a toast also fails on an unexpected one.
        EXPECT_EQ(Toasts(), c.toast ? Strings{c.toast} : Strings{}) << c.what;
        if (c.logLine) {
            EXPECT_TRUE(eng::Log::Contains(c.logLine)) << c.what;
        }
        // The pack keeps one record per item row, found by its id. Erasing a used-up record would
        // shift the later ones onto wrong items.
        EXPECT_EQ(Slot().AcctonProp.size(), tables.prop.size()) << c.what;
        if (c.code < 0) {
            for (size_t i = 0; i < pack.size(); ++i)
                EXPECT_EQ(Slot().AcctonProp[i].Quantity, pack[i].Quantity) << c.what;
            EXPECT_EQ(Slot().petGrid.size(), pets.size()) << c.what << ": nothing spent";
        }
    }
    // What the two emptying uses leave behind.
    SetUp();
    Count(kBread) = 1;
    EXPECT_EQ(Tools::PlayerUse(kBread + 1, 20), 0);
    EXPECT_EQ(Slot().AcctonProp[kBread].Quantity, 0) << "the pack record stays with 0";
    // The pet pack works the other way round: a stack carries its own item id and slot number, so
    // an empty one can be removed without disturbing the others.
    PetStacks({{kWood, 4, 1}, {kBread, 1, 2}}, 4);
    EXPECT_EQ(Tools::PlayerPetUse(2, 4), 0);
    ASSERT_EQ(Slot().petGrid.size(), 1u) << "the emptied pet stack is removed";
    EXPECT_EQ(Slot().petGrid[0].Id, kWood);
}

TEST_F(DropAndUse, ExperienceRaisesLevelsUntilTheTopAndCapsCutBack) {
    tables.level = {::Level{.Lv = 1, .Exp = 100, .Ep = 200, .Att = 5, .Hp = 30},
                    ::Level{.Lv = 2, .Exp = 100, .Ep = 210, .Att = 7, .Hp = 40},
                    ::Level{.Lv = 3, .Exp = 300, .Ep = 220, .Att = 9, .Hp = 50},
                    ::Level{.Lv = 4, .Exp = 400, .Ep = 230, .Att = 11, .Hp = 60}};
    struct Case {
        const char* what;
        int lv, maxLv, exp, maxExp, hp, maxHp, power;
        int gainExp, gainHp, gainEp;
        int lvAfter, expAfter, maxExpAfter, hpAfter, maxHpAfter, powerAfter, maxPowerAfter;
    };
    // First case: 50 + 250 is 300 experience; 100 goes for level 2 and 100 for level 3, leaving
    // 100 of the 300 needed next. A level-up fills hit points to the new maximum but leaves the
    // current energy at 10. Second case: 150 pays for level 3, the top, and the 50 left over is
    // cleared. Last case: 95 + 20 is cut to 100 and 198 + 5 to 200.
    const Case cases[] = {
        {"two level-ups, each refilling", 1, 8, 50, 100, 3, 30, 10, 250, 0, 0, 3, 100, 300, 50, 50,
         10, 220},
        {"the top level stops and clears", 2, 3, 0, 100, 1, 40, 10, 150, 0, 0, 3, 0, 300, 50, 50,
         10, 220},
        {"at the top no experience is added", 3, 3, 0, 300, 1, 50, 10, 500, 0, 0, 3, 0, 300, 1, 50,
         10, 200},
        {"hit points and energy cut to their caps", 1, 8, 0, 100, 95, 100, 198, 0, 20, 5, 1, 0, 100,
         100, 100, 200, 200},
    };
    for (const Case& c : cases) {
        ::Archive& r = Record();
        // This loop does not call SetUp again, so the values changed by the previous case must be
        // written back here.
        r.LV = c.lv, r.MaxLV = c.maxLv, r.Exp = c.exp, r.MaxExp = c.maxExp;
        r.Hp = c.hp, r.MaxHp = c.maxHp, r.PlayerPower = c.power, r.MaxPlayerPower = 200;
        ::Prop& potion = tables.prop[kBread];
        // Bread serves as the potion: its three gains are replaced for each case.
        potion.Exp = c.gainExp, potion.Hp = c.gainHp, potion.Ep = c.gainEp;
        // Refilled to 5 so that one is still left after the use, which gives code 1 each time.
        Count(kBread) = 5;
        EXPECT_EQ(Tools::PlayerUse(kBread + 1, 20), 1) << c.what;
        EXPECT_EQ(r.LV, c.lvAfter) << c.what;
        EXPECT_EQ(r.Exp, c.expAfter) << c.what;
        EXPECT_EQ(r.MaxExp, c.maxExpAfter) << c.what;
        EXPECT_EQ(r.Hp, c.hpAfter) << c.what;
        EXPECT_EQ(r.MaxHp, c.maxHpAfter) << c.what;
        EXPECT_EQ(r.PlayerPower, c.powerAfter) << c.what;
        EXPECT_EQ(r.MaxPlayerPower, c.maxPowerAfter) << c.what;
    }
}

TEST_F(DropAndUse, TheFiguresHitPointsFollowAndASummonSpendsOnlyWithAFigure) {
    eng::Object* figure = AddFigure();
    Record().Hp = 5;
    Record().MaxHp = 100;
    Count(kBread) = 3;
    EXPECT_EQ(Tools::PlayerUse(kBread + 1, 20), 1);
    // The record goes from 5 to 25 and the figure's own hit points must be brought to the same
    // value.
    EXPECT_EQ(figure->GetComponent<PlayerMoveAi>()->Hp, 25);

    // The empty first row puts the entry with Id 1 at position 1.
    tables.worldnpc = {::WorldNpc{}, ::WorldNpc{.Id = 1, .Type = 5}};
    tables.structure = {::Structure{}};
    tables.Model = {::model{}};
    Count(kWhistle) = 1;
    // The same call returns -5 and spends nothing when no figure is set.
    EXPECT_EQ(Tools::PlayerUse(kWhistle + 1, 20), 0) << "with the figure there, it is used";
    EXPECT_EQ(Count(kWhistle), 0);
}

TEST_F(DropAndUse, AChestOpensItsGroupIntoThePackOrThePetPack) {
    tables.drop = {::Drop{.Id = 7, .Ratio = 9999, .ProductId = 10}};
    tables.product = {::Product{.Id = 10, .PropId = kStone, .Amount = 3, .Ratio = 9999}};
    Count(kChest) = 1;
    EXPECT_EQ(Tools::PlayerUse(kChest + 1, 20), 0);
    EXPECT_EQ(Count(kStone), 3);

    // With two chests one remains after the use, hence code 1, and the four slots leave room for
    // the stone.
    PetStacks({{kChest, 2, 1}}, 4);
    EXPECT_EQ(Tools::PlayerPetUse(1, 4), 1);
    ASSERT_EQ(Slot().petGrid.size(), 2u);
    // The stone opens a new stack behind the chest's. Growing the list can move its elements, so a
    // reference to the chest's stack taken before the drop could no longer be relied on when the
    // chest is spent.
    EXPECT_EQ(Slot().petGrid[1].Id, kStone);
    EXPECT_EQ(Slot().petGrid[1].Quantity, 3);
    EXPECT_EQ(Slot().petGrid[0].Quantity, 1) << "the chest's own stack is found again";
    EXPECT_EQ(Count(kStone), 3) << "a pet-pack use fills the pet pack";
    EXPECT_TRUE(eng::Log::Contains("7")) << "the group is written to the log";
}
