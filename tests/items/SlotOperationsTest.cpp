// The stack operations on the pet pack and the open storage box (merge, swap, split, move,
// delete), the pack's one-record-per-item members, the moves between containers with their
// caps and capacity, the box's tidy and the loss on death.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoxFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

struct Stack {
    int id, quantity, slot;
    bool operator==(const Stack&) const = default;
};

class SlotOperations : public BoxFixture {
protected:
    // The two slot lists the family works on, read and written alike.
    struct Container {
        const char* name;
        std::function<void(SlotOperations&, std::vector<Stack>)> set;
        std::function<std::vector<Stack>(SlotOperations&)> get;
        std::function<void(int, int)> merge, swap, move;
        std::function<void(int, int)> split;  // slot number, new cell
        std::function<void(int)> remove;      // slot number
    };
    static std::vector<Container> Containers() {
        return {
            {"pet pack",
             [](SlotOperations& f, std::vector<Stack> s) {
                 f.Slot().petGrid.clear();
                 for (const Stack& x : s) f.Slot().petGrid.push_back({x.id, x.quantity, x.slot});
             },
             [](SlotOperations& f) {
                 std::vector<Stack> out;
                 for (const ::PetGrid& x : f.Slot().petGrid)
                     out.push_back({x.Id, x.Quantity, x.Number});
                 return out;
             },
             Tools::MergePetProp, Tools::HanWeiPetProp, Tools::InPetProp, Tools::ResolutionPet,
             Tools::CancelPetPlayer},
            {"box",
             [](SlotOperations& f, std::vector<Stack> s) {
                 f.Stacks().clear();
                 for (const Stack& x : s) f.Stacks().push_back({x.id, x.quantity, x.slot});
             },
             [](SlotOperations& f) {
                 std::vector<Stack> out;
                 for (const ::AcctonProp& x : f.Stacks()) out.push_back({x.Id, x.Quantity, x.Num});
                 return out;
             },
             [](int a, int b) { Tools::MergeBoxProp(a, b, kBox); },
             [](int a, int b) { Tools::HanWeiBoxProp(a, b, kBox); },
             [](int a, int b) { Tools::InBoxProp(a, b, kBox); },
             [](int s, int p) {
                 // By building id the split finds the stack by its item.
                 for (const ::AcctonProp& x :
                      UiManager::_Instance->playerdata->PlayerArchitecture.front().prop)
                     if (x.Num == s) return Tools::ResolutionPlayerTwo(kBox, x.Id, p);
             },
             [](int s) { Tools::CancelPlayerTwo(kBox, s); }},
        };
    }
};

TEST_F(SlotOperations, MergesPourUpToTheCapOrExchangeAFullStack) {
    struct Case {
        int source, target;
        std::vector<Stack> after;
    };
    // The cap is MaxQTY 10; the source is in slot 1 (cell 0), the target in slot 2 (cell 1).
    const Case cases[] = {{7, 5, {{kStone, 2, 1}, {kStone, 10, 2}}},
                          {3, 5, {{kStone, 8, 2}}},
                          {4, 10, {{kStone, 10, 1}, {kStone, 4, 2}}},
                          {10, 6, {{kStone, 6, 1}, {kStone, 10, 2}}}};
    for (const Container& c : Containers())
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(k.source) + " into " +
                         std::to_string(k.target));
            c.set(*this, {{kStone, k.source, 1}, {kStone, k.target, 2}});
            c.merge(0, 1);
            EXPECT_EQ(c.get(*this), k.after);
        }
}

TEST_F(SlotOperations, MismatchesAndMissingStacksChangeNothing) {
    for (const Container& c : Containers()) {
        SCOPED_TRACE(c.name);
        const std::vector<Stack> two{{kStone, 3, 1}, {kWood, 5, 2}};
        c.set(*this, two);
        eng::Notice::Clear();
        c.merge(0, 1);
        EXPECT_EQ(c.get(*this), two) << "different items";
        EXPECT_TRUE(Toasts().empty());
        c.merge(0, 0);
        EXPECT_EQ(c.get(*this), two) << "a stack poured into itself keeps its record";
        c.swap(0, 5);
        c.merge(5, 0);
        EXPECT_EQ(c.get(*this), two);
        EXPECT_EQ(Toasts(), (std::vector<std::string>{"合并道具不存在!", "合并道具不存在!"}));
        c.swap(0, 1);
        EXPECT_EQ(c.get(*this), (std::vector<Stack>{{kStone, 3, 2}, {kWood, 5, 1}}));
        c.move(0, 1);  // onto the held slot 2: both carry it
        EXPECT_EQ(c.get(*this), (std::vector<Stack>{{kStone, 3, 2}, {kWood, 5, 2}}));
        c.remove(2);
        EXPECT_EQ(c.get(*this), (std::vector<Stack>{{kWood, 5, 2}}));
        c.remove(7);
        EXPECT_EQ(c.get(*this), (std::vector<Stack>{{kWood, 5, 2}}));
    }
}

TEST_F(SlotOperations, SplitsKeepTheLargerHalfAndPutTheRestInTheGivenCell) {
    struct Case {
        int quantity;
        std::vector<Stack> after;
    };
    const Case cases[] = {{7, {{kBread, 4, 1}, {kBread, 3, 6}}},
                          {8, {{kBread, 4, 1}, {kBread, 4, 6}}},
                          {1, {{kBread, 1, 1}}}};
    for (const Container& c : Containers())
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(k.quantity));
            c.set(*this, {{kBread, k.quantity, 1}});
            c.split(1, 5);
            EXPECT_EQ(c.get(*this), k.after);
        }
}

TEST_F(SlotOperations, TheBoxIsOnlyFoundWhereTheFiguresTargetStands) {
    Stacks() = {{kStone, 3, 1}};
    model->SetParent(nullptr);  // the target is no longer under the box's root
    Tools::InBoxProp(0, 4, kBox);
    EXPECT_EQ(Stacks().front().Num, 1);
    EXPECT_TRUE(eng::Log::Contains("检索建筑"));
    EXPECT_FALSE(eng::Log::Contains("找到建筑"));
    EXPECT_EQ(Tools::OpenBox(kBox), nullptr);

    model->SetParent(root);
    root->SetPosition({kX + 0.5f, kY, kZ});
    EXPECT_EQ(Tools::OpenBox(kBox), nullptr) << "positions must match exactly";
    root->SetPosition({kX, kY, kZ});
    hub.player = nullptr;
    EXPECT_EQ(Tools::OpenBox(kBox), nullptr) << "no figure, no box";
    hub.player = figure;
    eng::Log::Clear();
    Tools::InBoxProp(0, 4, kBox);
    EXPECT_EQ(Stacks().front().Num, 5);
    EXPECT_TRUE(eng::Log::Contains("找到物品"));
}

TEST_F(SlotOperations, ThePackKeepsOneRecordPerItem) {
    Count(kStone) = 6;
    Count(kBread) = 2;
    const std::vector<::AcctonProp> before = Slot().AcctonProp;
    Tools::InProp(kStone, kBread);
    Tools::HanWeiPackProp(kStone, kBread);
    Tools::MergeProp(kStone, kBread);
    Tools::ResolutionPlayer(kStone + 1, kBread);
    ASSERT_EQ(Slot().AcctonProp.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Slot().AcctonProp[i].Quantity, before[i].Quantity) << i;
    Tools::CancelPlayer(kStone + 1);  // slot number = item id + 1
    EXPECT_EQ(Count(kStone), 0);
    EXPECT_EQ(Slot().AcctonProp.size(), before.size());
}

TEST_F(SlotOperations, MovesBetweenContainersKeepWhatDoesNotFit) {
    Record().MaxPile = 90;  // caps of 100
    // Pack 30 into a full box whose stacks of the item hold 95 and 40.
    Count(kStone) = 30;
    Stacks() = {{kStone, 95, 1}, {kWood, 7, 2}, {kStone, 40, 3}};
    EXPECT_TRUE(Tools::PackToBox(Box(), kStone, -1));
    EXPECT_EQ(Stacks()[0].Quantity, 100);
    EXPECT_EQ(Stacks()[2].Quantity, 65);
    EXPECT_EQ(Count(kStone), 0);

    // More than one stack's worth: one stack of 100 goes to the free cell, the rest stays.
    Count(kBread) = 130;
    EXPECT_TRUE(Tools::PackToBox(Box(), kBread, 3));
    EXPECT_EQ(Stacks().back().Quantity, 100);
    EXPECT_EQ(Stacks().back().Num, 4);
    EXPECT_EQ(Count(kBread), 30);

    // The pet pack into a full box moves nothing.
    Slot().petGrid = {{kBread, 4, 1}};
    EXPECT_FALSE(Tools::PetToBox(Box(), 1, -1));
    EXPECT_EQ(Slot().petGrid.size(), 1u);

    // A box stack into a pack one short of its capacity: one goes, the rest stays in the box.
    Count(kWood) = Record().GridNumber - 1;
    EXPECT_TRUE(Tools::BoxToPack(Box(), 2));
    EXPECT_EQ(Count(kWood), Record().GridNumber);
    EXPECT_EQ(Stacks()[1].Quantity, 6);
    EXPECT_FALSE(Tools::BoxToPack(Box(), 2)) << "the pack is full";

    // Box and pet pack exchange whole stacks, into a free cell only.
    EXPECT_TRUE(Tools::BoxToPet(Box(), 2, 4));
    EXPECT_EQ(Slot().petGrid.back().Number, 5);
    EXPECT_EQ(Slot().petGrid.back().Quantity, 6);
    EXPECT_TRUE(Tools::PetToPack(1));
    EXPECT_EQ(Slot().petGrid.size(), 1u) << "the pack took the first stack whole";
}

TEST_F(SlotOperations, TheBoxTidyMergesRenumbersAndSortsByItem) {
    Record().MaxPile = 90;
    Stacks() = {{kBread, 70, 9}, {kStone, 0, 2}, {kBread, 50, 4}, {kStone, 30, 5}, {kStone, 50, 1}};
    Tools::TidyBox(Box());
    // 70 + 50 gives 100 and 20; the empty stack takes in nothing; 30 + 50 empties the last,
    // and for it the first empty record goes. Then numbers by position, exchanged so that the
    // smaller item comes first.
    const std::vector<Stack> after{
        {kBread, 100, 4}, {kBread, 20, 3}, {kStone, 80, 2}, {kStone, 0, 1}};
    std::vector<Stack> got;
    for (const ::AcctonProp& s : Stacks()) got.push_back({s.Id, s.Quantity, s.Num});
    EXPECT_EQ(got, after);
}

TEST_F(SlotOperations, OnDeathEachHeldRecordIsLostWholeByItsOwnRoll) {
    for (::AcctonProp& r : Slot().AcctonProp) r.Quantity = 0;
    Tools::PlayerDie();
    for (const ::AcctonProp& r : Slot().AcctonProp) EXPECT_EQ(r.Quantity, 0);

    tables.prop.clear();
    Slot().AcctonProp.clear();
    for (int i = 0; i < 10; ++i) {
        tables.prop.push_back(Item(i, 0, 1));
        Slot().AcctonProp.push_back({i, 5 + i, 0});
    }
    eng::Random roll(7), replay(7);
    Tools::LoseOnDeath(roll);
    int lost = 0;
    for (int i = 0; i < 10; ++i) {
        const bool gone = replay.Range(-5, 5) > 0;
        EXPECT_EQ(Count(i), gone ? 0 : 5 + i) << i;
        lost += gone;
    }
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, 10) << "one seed for the whole roll: not all or nothing";
}

}  // namespace
