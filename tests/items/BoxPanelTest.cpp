// The storage box beside the pack: its cells and stacks, the selection, closing both panels, and
// the drag and drop between the box, the pack, the pet pack and the quick slots, driven through
// the item objects' drag handlers with the object under the pointer as the drop target.
#include <gtest/gtest.h>

#include <string>

#include "BoxFixture.h"
#include "shell/GridItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"

namespace {

class BoxPanel : public BoxFixture {
protected:
    std::vector<eng::Object*> Live(eng::Object* parent) {
        std::vector<eng::Object*> out;
        for (const auto& c : parent->children())
            if (!c->destroyPending() && c->activeSelf()) out.push_back(c.get());
        return out;
    }
    // The pack row of item `id`; nullptr when none is drawn.
    PackPanelItem* Row(int id) {
        for (eng::Object* o : Live(PackView().Content.get()))
            if (auto* item = o->GetComponent<PackPanelItem>(); item && item->str == id) return item;
        return nullptr;
    }
    // Drags `item` and drops it on `target`.
    void DragOnto(PackPanelItem* item, eng::Object* target) {
        ASSERT_TRUE(item);
        eng::PointerEvent e;
        e.position = {400, 300};
        item->OnBeginDrag(e);
        item->OnDrag(e);
        e.pointerCurrentRaycast = target;
        item->OnEndDrag(e);
        t->RunFrames(1);
    }
    static std::string Shows(eng::Object* item) {
        return item->FindComponent<eng::Text>("Quantity")->text;
    }
};

TEST_F(BoxPanel, ATapOnTheBoxOpensItsCellsBesideThePackAndBackClosesBoth) {
    Stacks() = {{kStone, 4, 5}, {kWood, 2, 13}, {kBread, 3, 0}};
    BoxPanelCtrl& box = OpenBox();
    ASSERT_TRUE(hub.BoxPanel && hub.PackPanel);
    EXPECT_TRUE(hub.BoxPanel->activeSelf());
    EXPECT_TRUE(hub.PackPanel->activeSelf());
    EXPECT_TRUE(hub.BoxOpen && hub.PackOpen);
    EXPECT_EQ(box.str, kBox);
    const auto cells = Live(BoxView().Content.get());
    ASSERT_EQ(cells.size(), 12u);
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(cells[size_t(j)]->name(), "Grid" + std::to_string(j));
        EXPECT_EQ(cells[size_t(j)]->GetComponent<GridItem>()->Id, j);
        EXPECT_EQ(cells[size_t(j)]->tag(), "Grid");
    }
    // Slot 5 is drawn in cell 4; slots 13 and 0 have no cell and stay in the box.
    PackPanelItem* item = box.CellItem(4);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Num, 4);
    EXPECT_EQ(item->str, kStone);
    EXPECT_EQ(item->BuildID, kBox);
    EXPECT_EQ(item->gameObject()->tag(), "BoxItem");
    EXPECT_EQ(Shows(item->gameObject()), "4");
    int drawn = 0;
    for (int j = 0; j < 12; ++j) drawn += box.CellItem(j) != nullptr;
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Stacks().size(), 3u);
    EXPECT_TRUE(Tools::Grid());

    // A tap selects the stack and shows its item; a second tap clears the info.
    item->OnChick();
    EXPECT_EQ(box.Xuan, 5);
    EXPECT_EQ(BoxView().Show->object()->FindComponent<eng::Text>("Name")->text, "Stone");
    item->OnChick();
    EXPECT_EQ(box.Xuan, 0);
    EXPECT_EQ(BoxView().Show->object()->FindComponent<eng::Text>("Show")->text, "Nothing selected");

    for (int s = 1; s <= 12; ++s) Stacks().push_back({kWood, 1, s});
    box.RefreshTwo();
    EXPECT_FALSE(Tools::Grid()) << "every cell holds a stack";

    box.Back();
    EXPECT_FALSE(hub.BoxPanel->activeSelf());
    EXPECT_FALSE(hub.PackPanel->activeSelf());
    EXPECT_FALSE(hub.BoxOpen || hub.PackOpen);
    EXPECT_EQ(box.str, 0);
}

TEST_F(BoxPanel, WithTheFiguresTargetElsewhereNothingOpens) {
    model->SetParent(nullptr);
    EXPECT_FALSE(BoxPanelCtrl::OpenBeside(kBox));
    EXPECT_FALSE(hub.BoxPanel);
    EXPECT_FALSE(hub.PackPanel);
    EXPECT_FALSE(hub.BoxOpen || hub.PackOpen);
}

TEST_F(BoxPanel, APackStackGoesIntoTheBoxAndComesBackToThePack) {
    Count(kStone) = 30;
    BoxPanelCtrl& box = OpenBox();
    t->RunFrames(1);
    DragOnto(Row(kStone), BoxView().BoxG->object());
    // One stack (the cap of 10) in the first free cell; the pack keeps the rest.
    ASSERT_EQ(Stacks().size(), 1u);
    EXPECT_EQ(Stacks()[0].Quantity, 10);
    EXPECT_EQ(Stacks()[0].Num, 1);
    EXPECT_EQ(Count(kStone), 20);
    ASSERT_TRUE(box.CellItem(0));
    EXPECT_EQ(Shows(box.CellItem(0)->gameObject()), "10");
    EXPECT_EQ(Shows(Row(kStone)->gameObject()), "20");
    EXPECT_FALSE(BoxView().BoxG->object()->activeSelf()) << "the zones hide after the drop";

    DragOnto(box.CellItem(0), PackView().PackG->object());
    EXPECT_TRUE(Stacks().empty());
    EXPECT_EQ(Count(kStone), 30);
    EXPECT_FALSE(box.CellItem(0));
}

TEST_F(BoxPanel, ABoxStackDroppedOnAnyCellMovesWithinTheBox) {
    Record().Petgrid = 4;
    Stacks() = {{kStone, 4, 1}};
    BoxPanelCtrl& box = OpenBox();
    const auto pets = Live(PackView().Pet_Prop.get());
    ASSERT_EQ(pets.size(), 4u);
    EXPECT_EQ(pets[2]->GetComponent<GridItem>()->Type, 3);
    DragOnto(box.CellItem(0), pets[2]);
    EXPECT_EQ(Stacks()[0].Num, 3) << "cell 2 of the pet pack is cell 2 of the box";
    EXPECT_TRUE(Slot().petGrid.empty());
    ASSERT_TRUE(box.CellItem(2));

    DragOnto(box.CellItem(2), Live(BoxView().Content.get())[7]);
    EXPECT_EQ(Stacks()[0].Num, 8);

    // Onto the pet pack's zone: into its first free cell.
    DragOnto(box.CellItem(7), PackView().PetG->object());
    EXPECT_TRUE(Stacks().empty());
    ASSERT_EQ(Slot().petGrid.size(), 1u);
    EXPECT_EQ(Slot().petGrid[0].Number, 1);
    EXPECT_EQ(Slot().petGrid[0].Quantity, 4);
}

TEST_F(BoxPanel, AQuickSlotItemIsTintedAndStaysAndASlotsDropClearsTheOtherSlot) {
    Count(kStone) = 3;
    Count(kWood) = 5;
    Count(kBread) = 2;
    Record().ShortcutA = kStone;
    Record().ShortcutB = 0;  // a cleared slot: item 0 is on none
    OpenBox();
    t->RunFrames(1);
    PackPanelItem* stone = Row(kStone);
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->draggable());
    EXPECT_EQ(stone->gameObject()->tag(), "Untagged");
    const glm::vec4 tint = stone->GetComponent<eng::Image>()->color;
    EXPECT_GT(tint.x, tint.y);
    DragOnto(stone, BoxView().BoxG->object());
    EXPECT_TRUE(Stacks().empty()) << "an item on a quick slot is not dragged";
    EXPECT_EQ(Count(kStone), 3);
    ASSERT_TRUE(Row(kWood));
    EXPECT_TRUE(Row(kWood)->draggable());
    EXPECT_EQ(Row(kWood)->gameObject()->tag(), "PackItem");

    // Bread went onto slot B meanwhile: a drop on slot A only clears B.
    eng::Object* slotA = hub.PackPanel->Find("Bg/ShowA");
    ASSERT_TRUE(slotA);
    Record().ShortcutB = kBread;
    DragOnto(Row(kBread), slotA);
    EXPECT_EQ(Record().ShortcutB, 0);
    EXPECT_EQ(Record().ShortcutA, kStone);
    t->RunFrames(1);
    DragOnto(Row(kBread), slotA);
    EXPECT_EQ(Record().ShortcutA, kBread);
}

}  // namespace
