// The hub's start-up branches, played on the real scenes through the engine.
#include "common/GameFixture.h"
#include "player/ObjectControlManager.h"
#include "shell/Tools.h"

namespace {

// Loads scenes by name, lets the engine run a frame or two, and compares the hub and the table
// holder with what was arranged beforehand. StartWithSlot provides a player record to set up
// before loading, and FileAccounts reads the saved accounts back, so state in memory and state on
// disk are checked separately. Values meant to influence start-up must be set before LoadScene.
// Other tests build the holder, the hub or a selected building directly in a scene.
class WorldScene : public GameFixture {};

}  // namespace

TEST_F(WorldScene, InitiateLoadsTablesAndAccountsWithoutWriting) {
    ASSERT_TRUE(engine->scenes().LoadScene("Initiate"));
    engine->RunFrames(1);
    ASSERT_TRUE(DataManager::_Instance);
    EXPECT_FALSE(DataManager::_Instance->language.empty());
    ASSERT_EQ(DataManager::_Instance->acc.size(), 1u);
    EXPECT_EQ(DataManager::_Instance->acc[0].AcctonData.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(dir / "Accout.txt")) << "a first run writes nothing";
}

TEST_F(WorldScene, EnteringMainCapsCarsRecordsTheSceneAndKeepsATripThatWasOut) {
    struct Case {
        int cars, food;
        int tripState;  // the hub's TuanOK after the start
    };
    // The first case exceeds the limit of ten cars and has food, so 12 becomes 10 and TuanOK is 2.
    // The second stays under the limit without food, so 7 remains and TuanOK is 0.
    for (const Case c : {Case{12, 5, 2}, Case{7, 0, 0}}) {
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive[0].MCar = c.cars;
        slot.AcctonArchive[0].Food = c.food;
        slot.AcctonArchive[0].Ore = 3;
        slot.AcctonArchive[0].NPp = 12;  // guests of an earlier visit, who are gone
        // Two entries go in, and the same number must be found both in play and in the file.
        slot.maildata = {{7, 2, 1}, {9, 1, 1}};
        // A returning player past the first step: the HUD's start writes nothing of its own.
        slot.AcctonArchive[0].Kqlx = 1;
        slot.AcctonArchive[0].NBuId = 2;
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);

        ::Data* inPlay = UiManager::_Instance->playerdata;
        // Ends the test here because the lines below read through this pointer.
        ASSERT_NE(inPlay, nullptr);
        EXPECT_EQ(inPlay->AcctonArchive[0].MCar, std::min(c.cars, 10));
        EXPECT_EQ(inPlay->MapId, 100);
        EXPECT_EQ(inPlay->maildata.size(), 2u) << "the loot so far waits to be collected";
        EXPECT_EQ(inPlay->AcctonArchive[0].Food, c.food);
        EXPECT_EQ(inPlay->AcctonArchive[0].Ore, 3);
        EXPECT_EQ(UiManager::_Instance->TuanOK, c.tripState);

        // Read back from disk, so these checks hold only if the start-up saved its changes,
        // including the car limit and the scene name.
        auto accounts = FileAccounts();
        ASSERT_FALSE(accounts.empty());
        const ::Data& saved = accounts[0].AcctonData.at(0);
        EXPECT_EQ(saved.AcctonArchive.at(0).MCar, std::min(c.cars, 10));
        EXPECT_EQ(saved.AcctonArchive.at(0).PlayerSence, "Main");
        EXPECT_EQ(saved.AcctonArchive.at(0).NPp, 0) << "the inn counts only the guests it holds";
        EXPECT_EQ(saved.maildata.size(), 2u);
        EXPECT_EQ(saved.AcctonArchive.at(0).Food, c.food);
    }
}

TEST_F(WorldScene, RegisterChangesNothing) {
    StartWithSlot();
    ASSERT_TRUE(engine->scenes().LoadScene("Register"));
    engine->RunFrames(2);
    // A prepared slot is not put into play by this scene.
    EXPECT_EQ(UiManager::_Instance->playerdata, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "Accout.txt"));
}

TEST_F(WorldScene, FrameRateFollowsTheHoldersSettingAndTheHubsRule) {
    // 45 is the lowest rate here that is kept; 44 and below end up at 30.
    const std::pair<int, int> cases[] = {{60, 60}, {45, 45}, {44, 30}, {43, 30}, {0, 30}};
    for (auto [fps, expected] : cases) {
        // Back to a known rate, so the 30 left by one case cannot pass for the result of the next.
        engine->SetTargetFrameRate(60);
        eng::Object* holder = engine->scene().CreateObject("DataManager");
        holder->SetActive(false);  // so the field is set before the holder wakes
        holder->AddComponent<DataManager>()->Fps = fps;
        holder->SetActive(true);
        // The hub is added after the holder has woken, so its rule meets the rate the holder asked
        // for.
        engine->scene().CreateObject("UiManager")->AddComponent<UiManager>();
        EXPECT_EQ(engine->targetFrameRate(), expected) << "Fps " << fps;
        engine->scene().ClearForLoad();
        // The holder is destroyed explicitly as well, so the next case starts with its own.
        engine->scene().Destroy(holder);
        engine->RunFrames(1);
    }
}

TEST_F(WorldScene, WholeListSaveWritesWhatIsPlayedAfterTheListGrows) {
    StartWithSlot();
    ASSERT_TRUE(engine->scenes().LoadScene("Main"));
    engine->RunFrames(1);
    DataManager& dm = Tables();
    // Changed through the hub's record and not through the list, so finding 4321 in the file shows
    // that both lead to the same data.
    UiManager::_Instance->PlayerRecord().Gold = 4321;
    // Accounts made later (a registration, a guest entry) grow the list under the one in play.
    for (int i = 0; i < 40; ++i) dm.acc.emplace_back("other" + std::to_string(i), "x");
    // Growing a vector can move its elements, so the current account must still lead to the first
    // entry and not to its old place.
    EXPECT_EQ(&*dm.Curret, &dm.acc.front());
    ASSERT_TRUE(AccountFile::ToText(dm.acc));
    ASSERT_TRUE(Tools::Save("Accout.txt", *AccountFile::ToText(dm.acc)));
    auto accounts = FileAccounts();
    // The account in play plus the forty added above.
    ASSERT_EQ(accounts.size(), 41u);
    EXPECT_EQ(accounts[0].AcctonData.at(0).AcctonArchive.at(0).Gold, 4321);
}

// The records of a building that stand where the selected object was placed are removed or
// moved to where its parent stands; records of other buildings or other places stay.
TEST_F(WorldScene, AccoutRotRemovesOrMovesTheRecordsWhereTheSelectionWasPlaced) {
    for (int type : {1, 2}) {
        ::Data& slot = StartWithSlot();
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        ::Architecture here, elsewhere, other;
        // After these assignments two records differ from the match in one respect each: elsewhere
        // has the right ID but x 4, other has x 3 but ID 8.
        here.ID = other.ID = elsewhere.ID = 7;
        other.ID = 8;
        here.x = other.x = 3;
        elsewhere.x = 4;
        slot.PlayerArchitecture.clear();
        // The matching record stands first and last, so handling just the first match would fail.
        Tools::PlayerCurretData()->PlayerArchitecture = {here, elsewhere, other, here};
        eng::Object* parent = engine->scene().CreateObject("Site");
        parent->SetPosition({10, 2, 5});
        parent->SetRotation(eng::QuatFromEuler({0, 90, 0}));
        eng::Object* selected = engine->scene().CreateObject("House");
        selected->SetParent(parent, false);
        // This stored position, with x 3, is what ties the selection to the matching records; the
        // object itself stands at its parent's place.
        selected->AddComponent<ObjectControlManager>()->BuilPos = {3, 0, 0};
        UiManager::_Instance->OptForObject = selected;
        Tools::AccoutRot(type, 7);
        const auto& records = Tools::PlayerCurretData()->PlayerArchitecture;
        if (type == 1) {
            // Type 1 removes both matches and keeps the remaining two in their order.
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(records[0].x, 4);
            EXPECT_EQ(records[1].ID, 8);
        } else {
            // Type 2 keeps the four records in place. Those at 0 and 3 take the parent's x, z and
            // turn about y, while the two between them are untouched.
            ASSERT_EQ(records.size(), 4u);
            for (size_t i : {0u, 3u}) {
                EXPECT_FLOAT_EQ(records[i].x, 10);
                EXPECT_FLOAT_EQ(records[i].z, 5);
                EXPECT_NEAR(records[i].Roty, 90, 1e-3);
            }
            EXPECT_EQ(records[1].x, 4);
            EXPECT_EQ(records[2].x, 3);
        }
    }
}
