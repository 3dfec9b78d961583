// Travel as a player meets it, from a save in the home past the opening cutscene: the world
// map's flight, the metro ride home, a teleport circle, the boat and the ship, checked on screen,
// in the scenes loaded in turn and in what the save file holds afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "shell/ToolsSave.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;

// Plays SCRIPT from the travel save in a data folder of its own; returns what the run printed.
std::string PlayFromTheTravelSave(const fs::path& data, const std::string& script) {
    fs::remove_all(data);
    Tools::AccountStr.clear();
    std::string error;
    auto cl = CommandLine::Parse(
        {"--headless", "--seed", "3", "--data-dir", data.string(), "--clock", "2026-12-27T11:00:00",
         "--seconds", "0", "--play", kData + "/" + script, "--save", kData + "/travel.save.json"},
        &error);
    EXPECT_TRUE(cl) << error;
    if (!cl) return {};
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(*cl, out, err), 0) << out.str() << err.str();
    Tools::AccountStr.clear();
    return out.str();
}

::Data SavedSlot(const fs::path& data) {
    auto text = AccountFile::ReadText(data / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    EXPECT_TRUE(accounts);
    return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
}

TEST(TravelInPlay, FlightMetroCircleBoatAndShip) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-travel-" + std::to_string(::getpid()));
    const std::string played = PlayFromTheTravelSave(data, "travel.play");
    // The scenes in the order travel opened them.
    size_t at = 0;
    for (const char* scene : {"scene: Main", "scene: Map201", "scene: Main", "scene: Map201"}) {
        at = played.find(scene, at);
        ASSERT_NE(at, std::string::npos) << scene << " in turn\n" << played;
        ++at;
    }
    const ::Data slot = SavedSlot(data);
    const ::Archive& record = slot.AcctonArchive.at(0);
    EXPECT_EQ(record.PlayerSence, "Map201");
    EXPECT_EQ(slot.AcctonProp.at(251).Quantity, 2) << "one ticket for the flight";
    EXPECT_EQ(record.Gold, 13) << "the fare of 5 and one salvo of 2";
    EXPECT_EQ(record.PlayerPower, 40) << "the circle's 10";
    EXPECT_EQ(record.onMet, 0);
    fs::remove_all(data);
}

// The wilds as a player meets them: the camp brings the figure out of the save, a circle takes
// it to a villager whose tasks it opens, its place is saved (the script checks the file then),
// and the flight home leaves no figure.
TEST(TravelInPlay, TheFigureComesOutAtTheCampTravelsToAVillagerAndStaysInTheWilds) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-wilds-" + std::to_string(::getpid()));
    const std::string played = PlayFromTheTravelSave(data, "wilds.play");
    EXPECT_NE(played.find("scene: Map201"), std::string::npos) << played;
    const ::Data slot = SavedSlot(data);
    const ::Archive& record = slot.AcctonArchive.at(0);
    EXPECT_EQ(record.PlayerSence, "Main");
    EXPECT_EQ(record.PlayerPower, 49) << "the circle's one energy";
    fs::remove_all(data);
}

// Gathering as a player meets it: the pine felled in three uses of one tap of Work, the pond
// fished with the seed the script sets before the cast, and the gains in the file.
TEST(TravelInPlay, ThePineFallsInThreeUsesThePondCatchesAndTheFileHoldsTheGains) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-gather-" + std::to_string(::getpid()));
    const std::string played = PlayFromTheTravelSave(data, "gather.play");
    EXPECT_NE(played.find("popup: Pine log + 3"), std::string::npos) << played;
    EXPECT_NE(played.find("popup: Trout + 1"), std::string::npos) << played;
    const ::Data slot = SavedSlot(data);
    const ::Archive& record = slot.AcctonArchive.at(0);
    EXPECT_EQ(record.Gold, 20 + 15);
    EXPECT_EQ(record.Exp, 20);
    EXPECT_EQ(slot.AcctonProp.at(4).Quantity, 3) << "pine logs";
    EXPECT_EQ(slot.AcctonProp.at(28).Quantity, 1) << "trout";
    fs::remove_all(data);
}

// Sleeping as a player meets it: the hammock's circle, Look and Use open the sleep panel, the
// figure sleeps its energy up to the cap, and the wake-up leaves the full energy in the file.
TEST(TravelInPlay, TheFigureSleepsInTheHammockUntilFullAndTheFileHoldsTheEnergy) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-sleep-" + std::to_string(::getpid()));
    PlayFromTheTravelSave(data, "sleep.play");
    const ::Archive record = SavedSlot(data).AcctonArchive.at(0);
    EXPECT_EQ(record.PlayerPower, 200);
    EXPECT_EQ(record.MaxPlayerPower, 200);
    fs::remove_all(data);
}

}  // namespace
