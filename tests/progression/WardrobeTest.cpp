// The wardrobe on the real "Main" scene, opened by the profile's gear buttons: what each kind
// lists, which pieces can be picked, what a pick writes and when it saves.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/GatherPanel/GatherPanelItem.h"
#include "progression/GatherPanel/GatherPanelManager.h"
#include "progression/GatherPanel/GatherPanelView.h"
#include "progression/ProgressionFixture.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

// IDs of outfits, pets, weapon and mounts. The last test also uses the pony's and the puppy's
// numbers as positions in the tool list.
constexpr int kWorkClothes = 4, kLeatherVest = 5, kChainMail = 6;
constexpr int kPuppy = 16, kKitten = 17, kRabbit = 18, kFoxCub = 19;
constexpr int kIronSword = 1, kPony = 13, kGuestCar = 101;

class Wardrobe : public ProgressionFixture {
protected:
    // Opens the profile and taps its gear button `name`.
    void Gear(const std::string& name) {
        // The profile is opened anew each time, so a test can go from one list to the next without
        // closing anything. A failed assertion in here leaves only this helper, and the calling
        // test goes on.
        UiManager::_Instance->InitAccoutDesPanel();
        ASSERT_EQ(Play("tap Canvas/AccoutDesPanel/Bg/Gear/" + name + "\nframes 1\n"), 0)
            << log.str();
    }
    GatherPanelView& Panel() { return *UiManager::_Instance->GatherPanelManager->GatherPanelview; }
    // This method does not get in the way of Rows::FindById in the tests, since C++ ignores
    // functions when it looks up a name before "::".
    std::vector<eng::Object*> Rows() {
        std::vector<eng::Object*> rows;
        for (const auto& row : Panel().Content->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    // Searches by ID because positions differ from it: outfit 4 is the first row of its list. An
    // ID that is not listed gives null.
    eng::Object* Row(int id) {
        for (eng::Object* row : Rows())
            if (row->GetComponent<GatherPanelItem>()->ID == id) return row;
        return nullptr;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (eng::Object* row : Rows()) ids.push_back(row->GetComponent<GatherPanelItem>()->ID);
        return ids;
    }
    // A tap on the row of piece `id`, in view or scrolled to.
    void Tap(int id) {
        eng::Object* row = Row(id);
        ASSERT_TRUE(row) << "no row " << id;
        row->GetComponent<GatherPanelItem>()->OnChick();
        // The frame lets the list settle after a redraw. Rows fetched before a tap may be gone by
        // then, so the tests ask for Row(id) again.
        engine->RunFrames(1);
    }
    // The child "Image" is the mark of the piece in use.
    static bool Marked(eng::Object* row) { return row->Find("Image")->activeSelf(); }
    static std::string Name(eng::Object* row) {
        return row->FindComponent<eng::Text>("Text")->text;
    }
    static std::string IconOf(eng::Object* row) {
        return row->FindComponent<eng::Image>("Icon")->sprite;
    }
    // The whole save as text, so comparing two readings reveals a change to any field, not just to
    // the one tapped.
    std::string FileText() { return AccountFile::ReadText(dir / "Accout.txt").text; }
    ::Archive FileRecord() { return FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0); }
};

}  // namespace

TEST_F(Wardrobe, SuitsListTheOwnedOnesAndAnotherPickSavesItWithTheAttack) {
    // State 2 makes a piece owned. The chain mail is left alone and serves as the locked one.
    EnterNewGame([](::Data& slot) { Rows::FindById(slot.AcctonSuit, kLeatherVest)->State = 2; });
    Gear("Suit");
    ASSERT_TRUE(UiManager::_Instance->GatherPanel->activeSelf());
    // Locked outfits are listed too, in the order of their IDs.
    EXPECT_EQ(Ids(), (std::vector<int>{kWorkClothes, kLeatherVest, kChainMail, 7}));
    EXPECT_TRUE(Marked(Row(kWorkClothes))) << "the new game's outfit is worn";
    EXPECT_FALSE(Marked(Row(kLeatherVest)));
    // The outfits begin at ID 4, so the vest with ID 5 stands at position 1 of the table.
    EXPECT_EQ(Name(Row(kLeatherVest)), Tools::StrHin(Tables().suit[1].NameTX));
    EXPECT_EQ(IconOf(Row(kLeatherVest)), Tools::PlayerAccoutIcon(Tables().suit[1].IconId))
        << "an outfit's picture is beside its name";
    // Not owned: locked, and a tap does nothing.
    EXPECT_EQ(Name(Row(kChainMail)), Tools::StrHin(GatherPanelCtrl::kLockedText));
    EXPECT_EQ(IconOf(Row(kChainMail)), Tools::PlayerAccoutIcon(GatherPanelCtrl::kLockedIcon));
    // Two empty paths would also be equal, so this makes sure the comparison above was about a
    // real picture.
    EXPECT_FALSE(Tools::PlayerAccoutIcon(GatherPanelCtrl::kLockedIcon).empty());
    const std::string before = FileText();
    Tap(kChainMail);
    Tap(kWorkClothes);
    EXPECT_EQ(Record().GearClothing, kWorkClothes);
    EXPECT_EQ(FileText(), before) << "a locked piece or the one worn changes nothing";

    // A planted value that the recalculation has to replace; if the pick set only the outfit, -1
    // would remain.
    Record().Defense = -1;
    Tap(kLeatherVest);
    EXPECT_EQ(Record().GearClothing, kLeatherVest);
    // The player's outfit and the companion's are separate fields, and the wardrobe writes only
    // the first.
    EXPECT_EQ(Record().Clothing, kWorkClothes) << "the companion's look is its own";
    EXPECT_EQ(Record().Attack, Tools::DerivedAttack(Slot(), Tables()));
    EXPECT_GE(Record().Defense, 0) << "the stats are worked out anew";
    // Read back from disk with no save call in the test, so the tap itself must have written the
    // file, and after the attack was worked out.
    const ::Archive saved = FileRecord();
    EXPECT_EQ(saved.GearClothing, kLeatherVest);
    EXPECT_EQ(saved.Attack, Record().Attack);
    EXPECT_TRUE(Marked(Row(kLeatherVest))) << "the list is drawn again";
    EXPECT_FALSE(Marked(Row(kWorkClothes)));
}

TEST_F(Wardrobe, APetTapPutsItOutOrAwayAndItsPackOnlyGrows) {
    // The fox cub's entry is removed rather than left locked, because the two differ: a locked
    // piece is listed, one without an entry is not. The pet pack starts at 4 so that growth can be
    // seen.
    EnterNewGame([](::Data& slot) {
        Rows::FindById(slot.AcctonPet, kRabbit)->State = 2;
        Rows::FindById(slot.AcctonPet, kKitten)->State = 2;
        std::erase_if(slot.AcctonPet, [](const ::AcctonPet& p) { return p.Id == kFoxCub; });
        slot.AcctonArchive[0].Petgrid = 4;
    });
    Gear("Pet");
    EXPECT_EQ(Ids(), (std::vector<int>{kPuppy, kKitten, kRabbit}))
        << "what the slot lacks is not listed";
    EXPECT_EQ(Panel().Title->text, Tools::StrHin(GatherPanelCtrl::kPetTitle));
    // The row carries the owned state 2; a locked row carries 1.
    EXPECT_EQ(Row(kRabbit)->GetComponent<GatherPanelItem>()->stade, 2);
    EXPECT_EQ(IconOf(Row(kRabbit)), Tools::PlayerAccoutIcon(Tables().pet[2].IconId));

    Tap(kRabbit);
    EXPECT_EQ(Record().Pet, kRabbit);
    // The pack grows from 4 to 8, the larger of what was there and what the rabbit brings.
    EXPECT_EQ(Record().Petgrid, 8) << "the rabbit brings eight pet-pack slots";
    EXPECT_TRUE(UiManager::_Instance->Pet) << "and comes out";
    EXPECT_EQ(FileRecord().Pet, kRabbit);
    EXPECT_TRUE(Marked(Row(kRabbit)));

    Tap(kRabbit);
    // For pets 0 means none is out. Tapping the current pet is therefore a real action here, while
    // tapping the worn outfit does nothing.
    EXPECT_EQ(Record().Pet, 0) << "a second tap puts it away";
    EXPECT_FALSE(UiManager::_Instance->Pet);
    // Putting the pet away keeps the slots it brought, so the size does not follow the current pet
    // downwards.
    EXPECT_EQ(Record().Petgrid, 8);

    // More slots than the rabbit gave, to show that choosing another pet leaves a larger pack as
    // it is.
    Record().Petgrid = 12;
    Tap(kKitten);
    EXPECT_EQ(Record().Pet, kKitten);
    EXPECT_EQ(Record().Petgrid, 12) << "never lowered";
}

TEST_F(Wardrobe, MountsShowTheGuestsCarLockedAndKeepTheirTitleOnTheNextList) {
    EnterNewGame();
    Gear("Car");
    EXPECT_EQ(Panel().Title->text, Tools::StrHin(GatherPanelCtrl::kCarTitle));
    // The guests' car has an entry in the list but stays locked, so its row exists and its tap has
    // to be ignored.
    eng::Object* van = Row(kGuestCar);
    ASSERT_TRUE(van);
    EXPECT_EQ(van->GetComponent<GatherPanelItem>()->stade, 1);
    EXPECT_EQ(Name(van), Tools::StrHin(GatherPanelCtrl::kLockedText));
    const std::string before = FileText();
    Tap(kGuestCar);
    EXPECT_EQ(Record().GearCar, 0);
    EXPECT_EQ(FileText(), before);

    Tap(kPony);
    // The pony needs no preparation: a new game already lets the player pick it. As with outfits,
    // the player's mount and the companion's are stored apart.
    EXPECT_EQ(Record().GearCar, kPony);
    EXPECT_EQ(Record().Car, 0) << "the companion stays on foot";
    EXPECT_EQ(FileRecord().GearCar, kPony);

    // The mounts have to be opened first: the outfit list sets no title of its own, so what is
    // shown is whatever the list before it left.
    Gear("Suit");
    EXPECT_EQ(Panel().Title->text, Tools::StrHin(GatherPanelCtrl::kCarTitle))
        << "outfits keep the title";
}

TEST_F(Wardrobe, WeaponAndToolPicksStoreTheirIdAndTheNoneKindIgnoresTaps) {
    // Ownership is kept in two ways: weapons have a state, tools a level, where 0 means locked.
    EnterNewGame([](::Data& slot) {
        Rows::FindById(slot.AcctonWeapon, kIronSword)->State = 2;
        slot.AcctonTool.at(kPony).Lv = 2;
        slot.AcctonTool.at(kPuppy).Lv = 0;
    });
    Gear("Weapon");
    // Weapon 0 is a listed piece with its own row, not a sign for an empty hand.
    EXPECT_TRUE(Marked(Row(0))) << "the new record's weapon";
    Tap(kIronSword);
    EXPECT_EQ(Record().GearWeapon, kIronSword);
    EXPECT_EQ(FileRecord().GearWeapon, kIronSword);

    Gear("Tool");
    // The tool list has a row for each table entry, locked or not.
    EXPECT_EQ(Rows().size(), Tables().tool.size());
    EXPECT_EQ(Row(kPuppy)->GetComponent<GatherPanelItem>()->stade, 1)
        << "a tool of level 0 is locked";
    Tap(kPuppy);
    EXPECT_EQ(Record().Tool, 0);
    Tap(kPony);
    EXPECT_EQ(Record().Tool, kPony);
    EXPECT_EQ(FileRecord().Tool, kPony);
    EXPECT_TRUE(Marked(Row(kPony)));

    // Kind 0 is requested from the controller directly instead of through a gear button. The list
    // still has as many rows as there are tools.
    UiManager::_Instance->GatherPanelManager->GatherPanelctrl->Refresh(0);
    engine->RunFrames(1);
    EXPECT_EQ(Rows().size(), Tables().tool.size());
    const std::string before = FileText();
    // Were this tap handled as a tool pick, the record would change from 13 to 0, and the file
    // with it.
    Tap(0);
    EXPECT_EQ(Record().Tool, kPony);
    EXPECT_EQ(FileText(), before) << "the none kind's rows do nothing";
    Play("tap Canvas/GatherPanel/Bg/BackBtn\nframes 1\n");
    EXPECT_FALSE(UiManager::_Instance->GatherPanel->activeSelf());
}
