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

TEST(TravelInPlay, FlightMetroCircleBoatAndShip) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-travel-" + std::to_string(::getpid()));
    fs::remove_all(data);
    Tools::AccountStr.clear();
    std::string error;
    auto cl = CommandLine::Parse(
        {"--headless", "--seed", "3", "--data-dir", data.string(), "--clock", "2026-12-27T11:00:00",
         "--seconds", "0", "--play", kData + "/travel.play", "--save", kData + "/travel.save.json"},
        &error);
    ASSERT_TRUE(cl) << error;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(*cl, out, err), 0) << out.str() << err.str();
    Tools::AccountStr.clear();
    const std::string played = out.str();
    // The scenes in the order travel opened them.
    size_t at = 0;
    for (const char* scene : {"scene: Main", "scene: Map201", "scene: Main", "scene: Map201"}) {
        at = played.find(scene, at);
        ASSERT_NE(at, std::string::npos) << scene << " in turn\n" << played;
        ++at;
    }
    auto text = AccountFile::ReadText(data / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    ASSERT_TRUE(accounts);
    const ::Data& slot = accounts->at(0).AcctonData.at(0);
    const ::Archive& record = slot.AcctonArchive.at(0);
    EXPECT_EQ(record.PlayerSence, "Map201");
    EXPECT_EQ(slot.AcctonProp.at(251).Quantity, 2) << "one ticket for the flight";
    EXPECT_EQ(record.Gold, 13) << "the fare of 5 and one salvo of 2";
    EXPECT_EQ(record.PlayerPower, 40) << "the circle's 10";
    EXPECT_EQ(record.onMet, 0);
    fs::remove_all(data);
}

}  // namespace
