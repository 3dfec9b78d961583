// The player's gear played headless from a saved home past the opening cutscene, as a player
// would: the profile's gear buttons, an outfit and a pet picked in the wardrobe, a paid
// enhancement, and the repair bench's tip; judged on screen and by what the save file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"
#include "play/SavedGameFiles.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kPlays = HOMESTEAD_ASSETS_DIR "/play/";
const std::string kEnter =
    "include " + kPlays + "enter.play\ninclude " + kPlays + "past-opening.play\n";
const std::string kWardrobe = "Canvas/GatherPanel/Bg/Scroll View/Viewport/Content/";

UiManager& Hub() {
    return *UiManager::_Instance;
}

class GearPlay : public testing::Test {
protected:
    GearPlay() : game("gear", SavedGameFiles(kData + "/gear.save.json")) {}
    void Play(const std::string& script) { ASSERT_EQ(game.PlayText(script), 0) << game.out.str(); }
    ::Data FileSlot() {
        auto accounts = AccountFile::Parse(AccountFile::ReadText(game.dir / "Accout.txt").text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
    }
    bool Marked(const std::string& row) {
        return Hub()
            .GatherPanel->Find("Bg/Scroll View/Viewport/Content/" + row + "/Image")
            ->activeSelf();
    }
    PlayedGame game;
};

}  // namespace

TEST_F(GearPlay, TheProfilesGearButtonsDressEnhanceAndTestARepair) {
    ASSERT_TRUE(game.booted);
    Play(kEnter + "wait 1.5\n");
    ASSERT_TRUE(Hub().Pet) << "the companion's puppy";
    Play(
        "tap Canvas/MainPanel/Bg/PlayerBtn\n"
        "expect Canvas/AccoutDesPanel active true\n"
        "tap Canvas/AccoutDesPanel/Bg/Gear/Suit\n"
        "expect Canvas/GatherPanel active true\n"
        "expect Canvas/GatherPanel/Bg/Image/Text text Wardrobe\n");
    EXPECT_TRUE(Marked("4")) << "the outfit worn";
    EXPECT_FALSE(Marked("5"));
    Play("tap " + kWardrobe + "5\nframes 1\nexpect save Archive.GearClothing == 5\n");
    EXPECT_TRUE(Marked("5"));
    ::Data saved = FileSlot();
    EXPECT_EQ(saved.AcctonArchive.at(0).GearClothing, 5);
    EXPECT_EQ(saved.AcctonArchive.at(0).Attack, Hub().PlayerRecord().Attack);

    // The rabbit as the pet: a bigger pet pack, and it comes out beside the companion.
    eng::Object* puppy = Hub().Pet.get();
    Play(
        "tap Canvas/GatherPanel/Bg/BackBtn\n"
        "tap Canvas/AccoutDesPanel/Bg/Gear/Pet\n"
        "expect Canvas/GatherPanel/Bg/Image/Text text Pets\n"
        "frames 1\n"
        "tap " +
        kWardrobe + "18\nframes 1\n");
    saved = FileSlot();
    EXPECT_EQ(saved.AcctonArchive.at(0).Pet, 18);
    EXPECT_EQ(saved.AcctonArchive.at(0).Petgrid, 8);
    ASSERT_TRUE(Hub().Pet);
    EXPECT_NE(Hub().Pet.get(), puppy) << "a new pet";

    // One paid enhancement of the club: level 1 always succeeds.
    Play(
        "tap Canvas/GatherPanel/Bg/BackBtn\n"
        "tap Canvas/AccoutDesPanel/Bg/Gear/Intensify\n"
        "expect Canvas/IntensifyPanel active true\n"
        "tap Canvas/IntensifyPanel/Bg/SelectBtn\n"
        "frames 1\n"
        "tap Canvas/IntensifyPanel/Bg/OptionalEquip/Scroll View/Viewport/Content/0\n"
        "expect Canvas/IntensifyPanel/Bg/Strong active true\n"
        "expect Canvas/IntensifyPanel/Bg/Strong/IntensifyBtn/Text text 20 gold\n"
        "tap Canvas/IntensifyPanel/Bg/Strong/IntensifyBtn\n"
        "frames 1\n");
    saved = FileSlot();
    EXPECT_EQ(Rows::FindById(saved.AcctonWeapon, 0)->Lv, 2);
    EXPECT_EQ(saved.AcctonArchive.at(0).Gold, 5);
    EXPECT_EQ(saved.AcctonArchive.at(0).PlayerPower, 99);

    // The bench with 5 gold: no tip on the worn piece, but the repair asks for more.
    Play(
        "tap Canvas/IntensifyPanel/Bg/BackBatn\n"
        "tap Canvas/AccoutDesPanel/Bg/Gear/Repair\n"
        "expect Canvas/RepairPanel active true\n"
        "tap Canvas/RepairPanel/Bg/DesObj/Scroll View/Viewport/Content/RepairItem1\n"
        "expect Canvas/RepairPanel/Bg/NowDp text 40/100\n"
        "expect Canvas/RepairPanel/Bg/Tips text \n"
        "tap Canvas/RepairPanel/Bg/RepairBtn\n"
        "expect Canvas/RepairPanel/Bg/Tips text 需要足够的体力与宝石\n");
    EXPECT_EQ(FileSlot().AcctonArchive.at(0).Gold, 5) << "nothing paid";
}
