// Crafting played in "Main" from a game one step past its first kitchen: an order bubble for a
// made item opens the production list on its tab, a row opens the recipe, the make button pays
// the ingredients and the energy and adds the product, and the camera rig's next save holds it;
// then the refusals and the edges of a make.
#include <gtest/gtest.h>

#include "home/MainPanel/DdItem.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "items/FarmPanel/FarmPanelCtrl.h"
#include "items/FarmPanel/FarmPanelManager.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/core/Notice.h"
#include "progression/ProgressionFixture.h"
#include "shell/ToolsUi.h"

namespace {

// Compared with a table row's Type to pick the step that the saved game has just finished.
constexpr int kKitchenStep = 5;
// Parent of the recipe rows. A row is named after its recipe's position in the makegroup table, so
// this path plus "/4" is the row of recipe 4.
constexpr const char* kRows = "Canvas/MakePanel/Bg/Make/Viewport/Content";

// Each test calls EnterPastTheKitchen first, because the helpers below read the running scene, the
// loaded tables and the save slot in play. Some steps go through Play scripts that tap real
// objects, others call the panel controllers directly to reach states that a tap could not set up.
// Slot, Tables and Record give live data, so a test can change a count or a table row and the next
// panel call sees it.
class Crafting : public ProgressionFixture {
protected:
    // A game saved one step past the first kitchen step, its recipes unlocked as that step
    // unlocked them, energy that does not refill; the step.
    ::MapProp EnterPastTheKitchen() {
        ::MapProp kitchen;
        // The callback edits the slot and also fills `kitchen`, which is captured by reference, so
        // the returned row is valid only because the callback has run by then.
        EnterNewGame([&](::Data& slot) {
            for (const ::MapProp& row : Tables().mapprop)
                if (row.Type == kKitchenStep) {
                    // The first matching row in table order is the one kept; later rows of the
                    // same type are ignored.
                    kitchen = row;
                    break;
                }
            ::Archive& r = slot.AcctonArchive[0];
            // Replays the steps up to and including the kitchen. The break relies on the rows
            // being in ascending Id order: a lower Id placed after a higher one would be skipped.
            for (const ::MapProp& row : Tables().mapprop) {
                if (row.Id > kitchen.Id) break;
                ::Completed& done = slot.completed.at(size_t(row.RebId));
                // Entries are indexed by RebId, so when several steps share one, the latest step's
                // values stay.
                done.Npcid = row.MapId;
                done.State = row.Type;
                // The last row of type 1 before the kitchen decides the room, one above its RebId.
                if (row.Type == 1) r.RoomId = row.RebId + 1;
            }
            // Four neighbouring recipes from bookId on count as unlocked. With a bookId of 0 these
            // would be positions 0 to 3, and the production list shows them as its rows.
            for (int k = 0; k < 4; ++k) slot.mytrack.at(size_t(kitchen.bookId + k)).Num = 1;
            r.NBuId = kitchen.Id + 1;
            r.Mw = 0;
            r.MCar = 3;  // order bubbles
            // Both values are set so that the energy starts full at 100; the paid make is later
            // checked as 100 minus CostEp.
            r.PlayerPower = r.MaxPlayerPower = 100;
            slot.PlayerPlot = {{.ID = 1}};
        });
        return kitchen;
    }
    const ::MakeGroup& Recipe(int position) { return Tables().makegroup.at(size_t(position)); }
    int& Held(int id) { return Slot().AcctonProp.at(size_t(id)).Quantity; }
    // Holds `times` makes' worth of every ingredient of the recipe.
    void HoldIngredients(int position, int times = 1) {
        // Counts are set, not added to, so `times` 0 takes the ingredients away. If a recipe names
        // one item twice, the later amount replaces the earlier one.
        const ::MakeGroup& r = Recipe(position);
        for (int k = 0; k < r.InNum; ++k) {
            const auto [id, amount] = FarmPanelCtrl::Ingredient(r, k);
            Held(id) = amount * times;
        }
    }
    // Rows already marked for destruction can still be among the children after a refresh, so they
    // are left out; otherwise old and new rows would be listed together.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const auto& row : At(kRows)->children())
            if (!row->destroyPending()) names.push_back(row->name());
        return names;
    }
    // Looks two levels below the bubble row for the first child carrying a DdItem. It throws when
    // there is none, so the game must have run long enough for a card to land before this is
    // called.
    DdItem& FirstCard() {
        eng::Object* row = UiManager::_Instance->MainPanelManager->MainPanelview->Dd.get();
        for (size_t i = 0; i < row->childCount(); ++i)
            for (size_t k = 0; k < row->child(i)->childCount(); ++k)
                if (auto* card = row->child(i)->child(k)->GetComponent<DdItem>()) return *card;
        throw std::logic_error("no order bubble");
    }
    // Joins the toast texts for failure messages, so a failed check shows which refusal came up
    // instead.
    static std::string Toasts() {
        std::string out;
        for (const eng::NoticeLine& line : eng::Notice::All())
            if (line.kind == "toast") out += "[" + line.text + "]";
        return out;
    }
    FarmPanelCtrl& Farm() { return *UiManager::_Instance->FarmPanelManager->FarmPanelctrl; }
    MakePanelCtrl& Make() { return *UiManager::_Instance->MakePanelManager->MakePanelctrl; }
    // The object at a path from the Canvas, shown or not.
    eng::Object* At(const std::string& path) {
        // Drops the first path part, as the search starts at the Canvas itself:
        // "Canvas/MakePanel/Bg" becomes "MakePanel/Bg". A path without a slash stays whole,
        // because npos + 1 wraps to 0.
        return engine->scene().Find("Canvas")->Find(path.substr(path.find('/') + 1));
    }
    std::string Shown(const std::string& path) {
        eng::Object* o = At(path);
        return o ? Text(o->GetComponent<eng::Text>()) : "<none>";
    }
    // The list is built before the recipe opens on top of it. Tabs cover 20 positions each and
    // count from 1: position 4 is on tab 1, position 25 on tab 2.
    void OpenRecipe(int position) {
        UiManager::_Instance->InitMakePanel();
        Make().Refresh(1 + position / 20);
        FarmPanelCtrl::OpenOn(position);
    }
};

TEST_F(Crafting, ABubbleLeadsToTheRecipeWhoseMakeIsPaidAndSaved) {
    const ::MapProp kitchen = EnterPastTheKitchen();
    const int position = kitchen.bookId + 1;
    const ::MakeGroup& recipe = Recipe(position);
    HoldIngredients(position);
    ASSERT_EQ(Play("wait 4\n"), 0) << log.str();  // a card has landed
    DdItem& card = FirstCard();
    // The card's own order is replaced, so the bubble leads to a recipe that is known to be
    // unlocked, whichever item the game had put on it.
    card.Prop = recipe.OutP;
    card.Num = 3;
    ASSERT_EQ(Play("tap " + card.gameObject()->Path() + "\nframes 1\n"), 0) << log.str();
    ASSERT_TRUE(At("Canvas/MakePanel")->activeSelf());
    EXPECT_EQ(Make().Type, MakePanelCtrl::TabOf(recipe.OutP));
    std::vector<std::string> unlocked;
    for (int k = 0; k < 4; ++k) unlocked.push_back(std::to_string(kitchen.bookId + k));
    // The names must match in order as well, so the rows have to follow the recipe positions.
    EXPECT_EQ(RowNames(), unlocked) << "the kitchen's four recipes";
    const std::string row = std::string(kRows) + "/" + std::to_string(position);
    const ::Prop& product = Tables().prop.at(size_t(recipe.OutP));
    EXPECT_EQ(Shown(row + "/Name"), Tools::StrAt(product.NameTX));
    EXPECT_EQ(Shown(row + "/Num"), "0");

    ASSERT_EQ(Play("tap " + row +
                   "\nexpect Canvas/FarmPanel active true\n"
                   "expect Canvas/FarmPanel/Bg/Image/Title text " +
                   Tools::StrAt(product.NameTX) + "\n"),
              0)
        << log.str();
    EXPECT_EQ(Shown("Canvas/FarmPanel/Bg/MakeBtn/Ep"), std::to_string(recipe.CostEp));
    EXPECT_EQ(Farm().Num, recipe.InNum);
    const char* slots[] = {"CaiA", "CaiB", "CaiC", "CaiD"};
    // A recipe with two ingredients shows CaiA and CaiB and hides the other two. At also finds
    // hidden objects, which lets the unused slots be checked.
    for (int k = 0; k < 4; ++k) {
        const eng::Object* slot = At(std::string("Canvas/FarmPanel/Bg/") + slots[k]);
        EXPECT_EQ(slot->activeSelf(), k < recipe.InNum) << slots[k];
        if (k < recipe.InNum) {
            EXPECT_EQ(Shown(slot->Path() + "/Num"),
                      std::to_string(FarmPanelCtrl::Ingredient(recipe, k)[1]))
                << "the amount needed";
        }
    }

    // Earlier notices are dropped so that the popup found below can only come from this make.
    eng::Notice::Clear();
    ASSERT_EQ(Play("tap Canvas/FarmPanel/Bg/MakeBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Held(recipe.OutP), 1);
    EXPECT_TRUE(eng::Notice::Has("popup", Tools::StrAt(product.NameTX) + " + 1"));
    // Exactly one make's worth was held, so paying must bring each ingredient down to 0.
    for (int k = 0; k < recipe.InNum; ++k)
        EXPECT_EQ(Held(FarmPanelCtrl::Ingredient(recipe, k)[0]), 0);
    EXPECT_EQ(Record().PlayerPower, 100 - recipe.CostEp);
    EXPECT_EQ(Shown("Canvas/FarmPanel/Bg/Num"), "1");
    EXPECT_EQ(Shown(row + "/Num"), "0") << "the list keeps its count until the recipe closes";
    ASSERT_EQ(Play("tap Canvas/FarmPanel/Bg/BackBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(Shown(row + "/Num"), "1");

    ASSERT_EQ(Play("wait 10\n"), 0) << log.str();  // the camera rig's save
    // Read back from the saved accounts and not from the live slot, so this proves that the
    // product, the spent ingredient and the energy reached the save.
    const ::Data saved = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(saved.AcctonProp.at(size_t(recipe.OutP)).Quantity, 1);
    EXPECT_EQ(saved.AcctonProp.at(size_t(recipe.InAP)).Quantity, 0);
    EXPECT_EQ(saved.AcctonArchive.at(0).PlayerPower, 100 - recipe.CostEp);
}

TEST_F(Crafting, ATabListsItsUnlockedRecipesClosedUp) {
    EnterPastTheKitchen();
    // Clears the kitchen's four unlocks too, leaving just the three set next. Those lie within
    // positions 20 to 39, the second tab, with gaps between them that must not leave empty rows.
    for (::TrackP& t : Slot().mytrack) t.Num = 0;
    for (int p : {21, 25, 27}) Slot().mytrack.at(size_t(p)).Num = 1;
    UiManager::_Instance->InitMakePanel();
    ASSERT_EQ(Play("tap Canvas/MakePanel/Bg/JG\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"21", "25", "27"}));
    ASSERT_EQ(Play("tap Canvas/MakePanel/Bg/PR\nframes 1\n"), 0) << log.str();
    EXPECT_TRUE(RowNames().empty());
    // Called directly with a number past the four tabs: the list comes out empty, yet Type still
    // takes the value 5.
    Make().Refresh(5);
    engine->RunFrames(1);
    EXPECT_TRUE(RowNames().empty()) << "no fifth tab";
    EXPECT_EQ(Make().Type, 5);
    const struct {
        // Pairs on both sides of the tab borders: item 59 is the last of tab 1 and 60 the first of
        // tab 2, 99 ends tab 3 and 100 starts tab 4.
        int item, tab;
    } tabs[] = {{40, 1}, {59, 1}, {60, 2}, {75, 2}, {99, 3}, {100, 4}, {119, 4}};
    for (const auto& c : tabs) EXPECT_EQ(MakePanelCtrl::TabOf(c.item), c.tab) << c.item;
}

TEST_F(Crafting, AMakeIsRefusedOrCappedAtItsEdges) {
    EnterPastTheKitchen();
    const int position = 4;
    const ::MakeGroup& recipe = Recipe(position);
    struct Case {
        const char* name;
        int energy;   // relative to CostEp
        int product;  // relative to the capacity; below -1000 means 0
        int makes;    // ingredients held for
        int toast;    // -1: made
        int productAfter;
    } cases[] = {
        {"energy exactly the cost", 0, -1001, 1, -1, 1},
        {"one energy short", -1, -1001, 1, FarmPanelCtrl::kTooLittleEnergyText, 0},
        {"one below the capacity fills it", 5, -1, 1, -1, 0},
        {"at the capacity", 5, 0, 1, FarmPanelCtrl::kProductFullText, 0},
        {"an ingredient short", 5, -1001, 0, FarmPanelCtrl::kIngredientShortText, 0},
    };
    // The capacity is a limit per item count: the product may reach this number but not pass it.
    const int cap = Record().GridNumber;
    // The cases share one running game, so each sets the energy, the product and the ingredients
    // anew and closes the recipe at its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().PlayerPower = recipe.CostEp + c.energy;
        // An offset of -1 gives one below the capacity and 0 gives the capacity itself; -1001
        // marks an empty stock, which works for whatever capacity the record has.
        Held(recipe.OutP) = c.product < -1000 ? 0 : cap + c.product;
        const int before = Held(recipe.OutP);
        // Must come before OpenRecipe, since opening is what sets the ingredient flags from the
        // held counts.
        HoldIngredients(position, c.makes);
        OpenRecipe(position);
        eng::Notice::Clear();
        Farm().Make();
        if (c.toast >= 0) {
            EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(c.toast))) << Toasts();
            EXPECT_EQ(Held(recipe.OutP), before);
            EXPECT_EQ(Record().PlayerPower, recipe.CostEp + c.energy) << "nothing paid";
        } else {
            EXPECT_EQ(Held(recipe.OutP), c.product < -1000 ? 1 : cap);
            // The energy began at CostEp plus the offset, so the offset is what remains: 5 in the
            // capacity case, 0 when the energy was exactly the cost.
            EXPECT_EQ(Record().PlayerPower, c.energy);
        }
        Farm().Back();
    }
}

TEST_F(Crafting, StaleFlagsAndAZeroAmountNeverPayWhatIsNotHeld) {
    EnterPastTheKitchen();
    const int position = 4;
    ::MakeGroup& recipe = Tables().makegroup.at(size_t(position));
    HoldIngredients(position);
    OpenRecipe(position);
    EXPECT_TRUE(Farm().AT);
    // The ingredients go (used elsewhere) while the recipe stays open with its flags set.
    Held(recipe.InAP) = 0;
    // The flag still says the ingredient is there, so the refusal shows that Make looks at the
    // held count again before it pays. Trusting the flag would take the count below 0.
    Farm().Make();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(FarmPanelCtrl::kIngredientShortText)))
        << Toasts();
    EXPECT_EQ(Held(recipe.InAP), 0) << "no count below 0";
    EXPECT_EQ(Held(recipe.OutP), 0);
    Farm().Back();

    // A second ingredient of amount 0 never sets its flag: the recipe cannot be made.
    recipe.InNum = 2;
    // The second ingredient is the same item as the first but needs none of it. Enough is held for
    // the first, so the refusal comes from the second flag alone.
    recipe.InBP = recipe.InAP;
    recipe.InBPN = 0;
    Held(recipe.InAP) = recipe.InAPN;
    OpenRecipe(position);
    EXPECT_FALSE(Farm().BT);
    eng::Notice::Clear();
    Farm().Make();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(FarmPanelCtrl::kIngredientShortText)))
        << Toasts();
    EXPECT_EQ(Held(recipe.OutP), 0);

    // The same item named twice must be held for both.
    Farm().Back();
    // Each of the two entries is covered when looked at alone, but together they need twice InAPN.
    // With an amount of 3, six would be needed and three are held, so nothing may be taken or
    // made.
    recipe.InBPN = recipe.InAPN;
    Held(recipe.InAP) = recipe.InAPN;
    OpenRecipe(position);
    Farm().Make();
    EXPECT_EQ(Held(recipe.InAP), recipe.InAPN);
    EXPECT_EQ(Held(recipe.OutP), 0);
}

TEST_F(Crafting, AStudiedTalentMakesMoreOfItsKind) {
    EnterPastTheKitchen();
    const int position = 0;
    const ::MakeGroup& recipe = Recipe(position);
    const int type = Tables().prop.at(size_t(recipe.OutP)).Type;
    // The talent is looked up by the product's Type. Its level 5 goes with the study row at
    // position 4, one below the level.
    Slot().Talentdata.at(size_t(type)).Lv = 5;
    ::Study& level = Tables().study.at(4);
    level.Ep = 100;
    // Equal bounds leave 4 as the single possible amount, so the result does not depend on a
    // random draw. An untrained make of one product would give 1.
    level.MinExp = level.MaxExp = 4;
    HoldIngredients(position);
    OpenRecipe(position);
    eng::Notice::Clear();
    Farm().Make();
    EXPECT_EQ(Held(recipe.OutP), 4);
    EXPECT_TRUE(eng::Notice::Has(
        "popup", Tools::StrAt(Tables().prop.at(size_t(recipe.OutP)).NameTX) + " + 4"));
}

}  // namespace
