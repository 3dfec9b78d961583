// The day cycle and map founding as a player meets them: the HUD's day button in the home, and
// the founding panel of the guest account's save slots, checked on screen, in the scene and in
// what the save file holds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/SaveFixture.h"
#include "common/PlayedGame.h"
#include "platform/render/Light.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/save/AccountFile.h"

namespace {

namespace fs = std::filesystem;

// Plays scripted runs from an altered copy of the travel save and checks the outcome in the run's
// printed output, the live scene and the account file on disk. FromHomeSave builds a game without
// booting it, puts the save in the game's directory and only then boots, so the first frame
// already runs on that save. The tests then drive the game with scripts, a result of 0 meaning
// success, and read back through Count, Flowers and SavedMap. Tools::AccountStr is not part of the
// game object, so each test clears it at the end for the next one.
const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kGuest = "0123456789abcdef0123456789abcdef";

// A file that cannot be opened gives an empty string, which FromHomeSave then reports when its
// search for the account text misses.
std::string WholeFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The travel scenarios' save in the home (opening cutscene played), put in before the first
// frame; `owner` names its account.
std::unique_ptr<PlayedGame> FromHomeSave(const std::string& name, const std::string& owner) {
    PlayedGame::Setup setup;
    setup.boot = false;
    setup.clock = eng::DateTime::FromCivil(2026, 12, 27, 11, 0, 0);
    // The device id is the same string as the guest account's name, the one SavedMap looks for.
    setup.files = {{"device-id", kGuest + "\n"}};
    auto game = std::make_unique<PlayedGame>(name, setup);
    std::string save = WholeFile(kData + "/travel.save.json");
    // Must match the save file's spacing and key order exactly, since the account is swapped as
    // plain text and not as parsed JSON.
    const std::string local = R"("Account": "1000", "Passwode": "1000")";
    const size_t at = save.find(local);
    EXPECT_NE(at, std::string::npos);
    save.replace(at, local.size(),
                 "\"Account\": \"" + owner + "\", \"Passwode\": \"" + owner + "\"");
    const fs::path file = fs::temp_directory_path() / ("homestead-" + name + ".save.json");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Install reads it.
    std::ofstream(file) << save;
    std::string error;
    EXPECT_TRUE(SaveFixture::Install(file, game->dir, &error)) << error;
    fs::remove(file);
    EXPECT_TRUE(game->Boot());
    return game;
}

std::vector<glm::vec3> Flowers(eng::Engine& engine) {
    std::vector<glm::vec3> at;
    for (const auto& root : engine.scene().roots())
        if (root->name() == "Wildflower") at.push_back(root->position());
    return at;
}

// Follows the guest account's AcctonDataId to the slot with that Id and returns its map. Failure
// is -1 because 0 is a real value, the one the home test expects.
int SavedMap(const fs::path& dir) {
    auto accounts = AccountFile::Parse(AccountFile::ReadText(dir / "Accout.txt").text);
    EXPECT_TRUE(accounts);
    if (!accounts) return -1;
    for (const AcctonModel& a : *accounts)
        if (a.Account == kGuest)
            for (const ::Data& slot : a.AcctonData)
                if (slot.Id == a.AcctonDataId) return slot.AcctonMapId;
    return -1;
}

}  // namespace

TEST(SceneryInPlay, TheDayButtonBringsDuskAndOneNewDayToast) {
    auto game = FromHomeSave("day", "1000");
    ASSERT_EQ(game->Play(kData + "/day.play"), 0) << game->out.str();
    eng::Object* sun = game->engine.scene().Find("Directional light");
    ASSERT_NE(sun, nullptr);
    EXPECT_LT(sun->GetComponent<eng::Light>()->intensity, 1) << "200 s into the day: dusk";
    // Shows that the single toast counted below comes from the 170 s wait and not from the script
    // before it.
    EXPECT_EQ(Count(game->out.str(), "toast: A new day begins"), 0);
    ASSERT_EQ(game->PlayText("wait 170"), 0) << game->out.str();
    EXPECT_EQ(Count(game->out.str(), "toast: A new day begins"), 1) << game->out.str();
    Tools::AccountStr.clear();
}

TEST(SceneryInPlay, TheMeadowFoundedFromTheSlotsOpensTheHomeWithItsWildflowers) {
    auto game = FromHomeSave("found", kGuest);
    ASSERT_EQ(game->PlayText("wait 3.2\n"
                             "tap Canvas/UpdatePanel/Bg/AccountBtn\n"
                             "tap Canvas/RegisterPanel/Bg/TouristBtn\n"
                             "tap Canvas/ArchivePanel/Bg/FoundBtn\n"),
              0)
        << game->out.str();
    eng::Object* rows =
        game->engine.scene().Find("Canvas/FoundPanel/Bg/Scroll View/Viewport/Content");
    ASSERT_NE(rows, nullptr);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& row : rows->children())
        shown.emplace_back(row->name(), row->FindComponent<eng::Text>("Text")->text);
    using Row = std::pair<std::string, std::string>;
    // Compares the whole list, so an extra, missing or reordered row fails as well as a wrong
    // label.
    EXPECT_EQ(shown,
              (std::vector<Row>{
                  {"Map100", "The Home"}, {"Map201", "The Harbour"}, {"Map300", "The Meadow"}}));
    ASSERT_EQ(game->Play(kData + "/found-meadow.play"), 0) << game->out.str();
    EXPECT_NE(game->out.str().find("scene: Main"), std::string::npos);
    const std::vector<glm::vec3> flowers = Flowers(game->engine);
    // Without this the bounds loop would pass on an empty list.
    EXPECT_GT(flowers.size(), 5u);
    for (const glm::vec3& at : flowers) {
        EXPECT_TRUE(at.x >= 176 && at.x <= 188 && at.z >= 98 && at.z <= 110)
            << at.x << ", " << at.z << ": east of the car park";
    }
    EXPECT_EQ(SavedMap(game->dir), 300);
    Tools::AccountStr.clear();
}

TEST(SceneryInPlay, TheHomesFoundingRowOpensTheHomeChangingNothing) {
    auto game = FromHomeSave("found-home", kGuest);
    ASSERT_EQ(game->Play(kData + "/found-home.play"), 0) << game->out.str();
    EXPECT_NE(game->out.str().find("scene: Main"), std::string::npos);
    EXPECT_TRUE(Flowers(game->engine).empty());
    // The row is named Map100, yet the slot still holds 0: founding the home writes no new map id.
    EXPECT_EQ(SavedMap(game->dir), 0);
    Tools::AccountStr.clear();
}
