// Order bubbles on the real "Main" scene: which items the cards ask for as the build chain
// grows, how many the row holds, and what a tap does with and without the items.
#include <gtest/gtest.h>

#include <set>

#include "home/MainPanel/DdItem.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/MainPanel/MoveItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

class OrderBubbles : public WorldFixture {
protected:
    ::Archive& EnterAt(int step, int slots) {
        ::Data& slot = StartNewGame();
        ::Archive& r = slot.AcctonArchive[0];
        r.NBuId = step;
        r.MCar = slots;
        r.Kqlx = 0;  // no offline pop-up over the row
        slot.AcctonProp.clear();
        // Each item gets an entry with quantity 0, placed so that the index equals the item id. No
        // card can be paid until a test puts items in the pack.
        for (size_t i = 0; i < Tables().prop.size(); ++i) slot.AcctonProp.push_back({int(i), 0, 0});
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    MainPanelView& View() { return *UiManager::_Instance->MainPanelManager->MainPanelview; }
    std::vector<DdItem*> Cards() {
        std::vector<DdItem*> cards;
        // Cards sit two levels down, inside the row's slots. Slot children without a DdItem are
        // passed over, so empty slots add nothing.
        for (size_t i = 0; i < View().Dd->childCount(); ++i)
            for (size_t k = 0; k < View().Dd->child(i)->childCount(); ++k)
                if (auto* c = View().Dd->child(i)->child(k)->GetComponent<DdItem>())
                    cards.push_back(c);
        return cards;
    }
    // The items the first `go` drop rows name in one column.
    std::set<int> Column(int go, bool second) {
        std::set<int> items;
        // At least one row is used, so a step whose reach is 0 still has the first drop row to ask
        // from.
        for (int r = 0; r < std::max(go, 1); ++r)
            items.insert(second ? Tables().drop[r].Bo : Tables().drop[r].ProductId);
        return items;
    }
};

}  // namespace

TEST_F(OrderBubbles, CardsAskForItemsOfTheRowsTheStepHasReached) {
    struct Case {
        int step;
        int rowOfStep;  // the MapProp row whose Go applies
        bool alternates;
    } cases[] = {{3, 3, false}, {5, 5, true}, {40, 40, true}, {200, 168, true}};
    // The last case lies past the end of the build chain and uses row 168, so steps beyond it keep
    // the last row's reach.
    for (const Case& c : cases) {
        TearDown();  // each case a fresh game
        SetUp();
        // Ten slots leave room to spare, so the number of cards depends on the timer alone.
        EnterAt(c.step, 10);
        // The first card comes after one second and the others three seconds apart, at 1, 4, 7,
        // 10, 13 and 16 s; the extra tenth lets the sixth appear.
        engine->RunSeconds(1.0 + 3.0 * 5 + 0.1);  // six cards
        // Steps count from 1 and the table from 0, hence the subtraction.
        const int go = Tables().mapprop.at(c.rowOfStep - 1).Go;
        std::vector<DdItem*> cards = Cards();
        ASSERT_EQ(cards.size(), 6u) << "step " << c.step;
        for (size_t k = 0; k < cards.size(); ++k) {
            // At step 3 all cards draw from the first column; in the later cases every second
            // card, index 1, 3 and 5, draws from the other one.
            const bool second = c.alternates && k % 2 == 1;
            // The item within the reached rows is not predictable, so the test asks for membership
            // in the set instead of one exact id.
            EXPECT_TRUE(Column(go, second).count(cards[k]->Prop))
                << "step " << c.step << " card " << k << " asks for " << cards[k]->Prop;
            EXPECT_EQ(cards[k]->Num, 3);
            // The card pays the item's Gold once; it is not multiplied by the three items asked
            // for.
            EXPECT_EQ(cards[k]->Bo, Tables().prop.at(cards[k]->Prop).Gold);
        }
    }
}

TEST_F(OrderBubbles, TheRowHoldsAsManyCardsAsItsSlotsAndAPaidCardFreesOne) {
    ::Archive& r = EnterAt(3, 3);
    // In twenty seconds the timer alone would bring seven cards, so stopping at three is due to
    // the slots.
    engine->RunSeconds(20);
    std::vector<DdItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    DdItem& card = *cards[0];
    EXPECT_EQ(card.gameObject()->localPosition(), glm::vec3(0)) << "the card has landed";
    EXPECT_TRUE(card.GetComponent<eng::Button>()->interactable);

    // Exactly the three items the card asks for are supplied, so paying must leave 0.
    UiManager::_Instance->playerdata->AcctonProp.at(card.Prop).Quantity = 3;
    const int64_t before = r.Bo;
    card.GetComponent<eng::Button>()->Click();
    EXPECT_EQ(UiManager::_Instance->playerdata->AcctonProp.at(card.Prop).Quantity, 0);
    EXPECT_EQ(r.Bo, before + card.Bo);
    EXPECT_EQ(View().Bo->text, std::to_string(r.Bo));
    // The paid card is still present while it shrinks, so a second click can reach it and must not
    // pay again.
    card.GetComponent<eng::Button>()->Click();  // paid once only
    EXPECT_EQ(r.Bo, before + card.Bo);
    engine->RunSeconds(0.6);  // shrunk away
    // The paid card has left the row by now, so its reference must not be used from here on.
    EXPECT_EQ(Cards().size(), 2u);
    // One three-second timer period and a little more is enough for the next card.
    engine->RunSeconds(3.1);
    EXPECT_EQ(Cards().size(), 3u) << "a new card takes the freed slot";
}

TEST_F(OrderBubbles, WithoutTheItemsATapPointsToWhereTheyComeFrom) {
    ::Archive& r = EnterAt(3, 3);
    // The first card appears after one second, so at() finds one here.
    engine->RunSeconds(2);
    DdItem& card = *Cards().at(0);
    auto& pack = UiManager::_Instance->playerdata->AcctonProp;

    // The item is overwritten so the test does not depend on which one the card happened to draw.
    card.Prop = 12;  // a raw good found in a room
    // Two are held where three are needed, so the tap must take the path without payment and leave
    // both in the pack.
    pack.at(12).Quantity = 2;
    r.ShortcutAGrid = 0;
    card.OnChink();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(DdItem::kRoomHint)));
    EXPECT_EQ(r.ShortcutAGrid, Tables().prop.at(12).Hp);
    const ::MapReB& room = Tables().mapreb.at(r.ShortcutAGrid);
    EXPECT_EQ(UiManager::_Instance->MGC->position(),
              glm::vec3(room.PositionX, room.PositionY, room.PositionZ));
    EXPECT_EQ(pack.at(12).Quantity, 2) << "nothing taken";
    EXPECT_TRUE(card.m);

    eng::Notice::Clear();
    // The view is moved to the origin so that an unwanted move to the room would show, while the
    // stored room index already matches the item's room.
    UiManager::_Instance->MGC->SetPosition({0, 0, 0});
    card.OnChink();  // its room is in view: only the toast
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(DdItem::kRoomHint)));
    EXPECT_EQ(UiManager::_Instance->MGC->position(), glm::vec3(0));

    card.Prop = 75;  // a made item
    // Again one short of the three needed, but this item is made rather than found, so the toast
    // carries the other hint.
    pack.at(75).Quantity = 2;
    card.OnChink();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(DdItem::kMakeHint)));
    EXPECT_TRUE(card.m);
}
