// Loading the configuration tables: the fixed order, what a missing or broken file does, and the
// two ways rows are found.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/core/Checked.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/TableList.h"
#include "shell/TextAsset.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

namespace fs = std::filesystem;

// A holder and a hub outside any scene, reading tables from a scratch assets folder.
class TableLoadingTest : public ::testing::Test {
protected:
    // Gives the test a scratch folder named after itself and points the process-wide hooks (the
    // resources, the holder instance and the account folder) at this fixture's own members.
    // TearDown has to undo the same three.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("tables-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run of the same test may have left if it ended before TearDown.
        fs::remove_all(root);
        fs::create_directories(root / "Json");
        fs::create_directories(root / "data");
        resources = std::make_unique<eng::Resources>(root);
        TextAsset::UseResources(resources.get());
        DataManager::_Instance = &holder;
        // The account folder is a static that outlives the fixture, so its old value is kept for
        // TearDown to put back.
        savedAccountDir = Tools::AccountStr;
        Tools::AccountStr = (root / "data").string();
        eng::Log::Clear();
    }
    // Runs before the members are destroyed, so the static pointers are cleared while the objects
    // they point at still exist.
    void TearDown() override {
        TextAsset::UseResources(nullptr);
        DataManager::_Instance = nullptr;
        Tools::AccountStr = savedAccountDir;
        fs::remove_all(root);
    }
    // The name carries its folder: "Json/Item" becomes Json/Item.json under the root. An existing
    // file is overwritten, which lets a test break one table after writing them all. The stream is
    // a temporary, so the file is closed by the end of the statement and ready to be read.
    void WriteTable(const std::string& resource, const std::string& text) {
        std::ofstream(root / (resource + ".json")) << text;
    }
    // Every table holds one row whose members are all absent.
    void WriteEveryTableWithOneRow() {
        // The visitor takes the resource name and ignores the list, so files are written for the
        // same set of tables that the checks later visit.
        TableList::ForEach(holder,
                           [&](const char* resource, auto&) { WriteTable(resource, "[{}]"); });
    }
    // Runs the load steps in their own order but skips sources outside Json/, which leaves out the
    // account step. Each step holds a pointer to a member function, called here on this fixture's
    // hub.
    void LoadTablesOnly() {
        for (const auto& step : UiManager::LoadSteps())
            if (std::string(step.source).starts_with("Json/")) (hub.*step.load)();
    }

    fs::path root;
    std::unique_ptr<eng::Resources> resources;
    std::string savedAccountDir;
    // SetUp makes this the global instance, so the hub's loaders put their rows here.
    DataManager holder;
    UiManager hub;
};

TEST_F(TableLoadingTest, OrderIsFixedWithTheAccountsBetweenLetterAndFeed) {
    auto steps = UiManager::LoadSteps();
    ASSERT_EQ(steps.size(), 72u);
    EXPECT_STREQ(steps.front().source, "Json/Server");
    EXPECT_STREQ(steps.back().source, "Json/Famwork");
    std::set<std::string> sources;
    for (size_t i = 0; i < steps.size(); ++i) {
        sources.insert(steps[i].source);
        if (std::string(steps[i].source) != "Accout.txt") continue;
        // The neighbours exist because the first and last steps, checked above, are tables and not
        // the accounts.
        EXPECT_STREQ(steps[i - 1].source, "Json/Letter");
        EXPECT_STREQ(steps[i + 1].source, "Json/Feed");
        EXPECT_EQ(steps[i].load, &UiManager::JsonAccout);
    }
    // As many distinct names as steps means that no source is loaded twice.
    EXPECT_EQ(sources.size(), 72u);
}

TEST_F(TableLoadingTest, EachLoaderFillsItsOwnList) {
    WriteEveryTableWithOneRow();
    LoadTablesOnly();
    // A table left out of the load steps would show up here with no rows.
    TableList::ForEach(holder, [](const char* resource, const auto& list) {
        EXPECT_EQ(list.size(), 1u) << resource;
    });
    // Declared lists that no loader fills.
    EXPECT_TRUE(holder.goods.empty());
    EXPECT_TRUE(holder.type.empty());
    EXPECT_TRUE(holder.ach.empty());
    EXPECT_TRUE(holder.loca.empty());
    EXPECT_TRUE(holder.Accdata.empty());
}

TEST_F(TableLoadingTest, EachStepsLoaderReadsTheResourceTheStepNames) {
    // The n-th table gets n rows, so a loader reading another table's file, or filling another
    // table's list, shows up in a count.
    std::map<std::string, size_t> rowsOf;
    TableList::ForEach(holder, [&](const char* resource, auto&) {
        // The size is read before the insertion, so the first table gets 1 row, the second 2, and
        // so on.
        const size_t rows = rowsOf.size() + 1;
        rowsOf[resource] = rows;
        // Starts with one row and the loop adds the rest: for three rows the file reads
        // [{},{},{}].
        std::string text = "[{}";
        for (size_t i = 1; i < rows; ++i) text += ",{}";
        WriteTable(resource, text + "]");
    });
    for (const auto& step : UiManager::LoadSteps()) {
        if (!std::string(step.source).starts_with("Json/")) continue;
        (hub.*step.load)();
        // The lists have different row types, so the one belonging to this step is found by
        // visiting them and comparing names. It is checked before the next loader runs.
        TableList::ForEach(holder, [&](const char* resource, const auto& list) {
            if (std::string(resource) == step.source) {
                EXPECT_EQ(list.size(), rowsOf[resource]) << resource;
            }
        });
    }
}

TEST_F(TableLoadingTest, BrokenFileLeavesItsTableEmptyAndTheOthersLoad) {
    WriteEveryTableWithOneRow();
    WriteTable("Json/Item", R"({"Id": 1})");               // not a list
    WriteTable("Json/Map", R"([{"MapRes": 7}])");          // a member of the wrong type
    WriteTable("Json/Language", R"([{"Id": 0}, {"Id":)");  // cut short
    fs::remove(root / "Json/Cause.json");                  // missing: silently empty
    LoadTablesOnly();
    EXPECT_TRUE(holder.item.empty());
    EXPECT_TRUE(holder.map.empty());
    // The file's first row was complete, yet it is not kept: a table that cannot be read to its
    // end loads as empty.
    EXPECT_TRUE(holder.language.empty());
    EXPECT_TRUE(holder.cause.empty());
    EXPECT_EQ(holder.innway.size(), 1u);
    // Famwork is the last step, so loading went on past the broken tables.
    EXPECT_EQ(holder.famwork.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("Json/Item"));
    EXPECT_TRUE(eng::Log::Contains("Json/Map"));
    EXPECT_TRUE(eng::Log::Contains("Json/Language"));
    EXPECT_FALSE(eng::Log::Contains("Json/Cause"));
}

TEST_F(TableLoadingTest, MissingMembersReadAsZero) {
    WriteTable("Json/MapProp", R"([{"Id": 4, "Bo": 9000000000}, {"Type": 2}])");
    hub.JsonMapProp();
    ASSERT_EQ(holder.mapprop.size(), 2u);
    // The value is beyond the 32-bit limit of 2147483647, so it survives only in a wider member.
    EXPECT_EQ(holder.mapprop[0].Bo, 9000000000);
    EXPECT_EQ(holder.mapprop[0].Type, 0);
    EXPECT_EQ(holder.mapprop[1].Id, 0);
    EXPECT_EQ(holder.mapprop[1].Type, 2);
}

TEST_F(TableLoadingTest, WithNoResourcesTablesAreEmptyAndAccountsAreStillRead) {
    fs::remove_all(root / "Json");
    hub.IntoJson();
    TableList::ForEach(holder, [](const char* resource, const auto& list) {
        EXPECT_TRUE(list.empty()) << resource;
    });
    // No account file was written to the data folder, so this account and its three entries are
    // what the loader supplies by itself.
    ASSERT_EQ(holder.acc.size(), 1u);
    EXPECT_EQ(holder.acc[0].AcctonData.size(), 3u);
}

TEST_F(TableLoadingTest, RowsByIdTakeTheFirstMatchAndByPositionAreChecked) {
    // Id 5 and the name A both occur twice, with different values beside them, so a lookup that
    // returned a later match would be noticed.
    WriteTable("Json/Map", R"([{"Id": 5, "MapRes": "A"}, {"Id": 5, "MapRes": "B"},
                               {"Id": 6, "MapRes": "A", "BGM": "Late"}])");
    hub.JsonMap();
    const auto& maps = holder.map;
    ASSERT_NE(Rows::FindById(maps, 5), nullptr);
    EXPECT_EQ(Rows::FindById(maps, 5)->MapRes, "A");
    EXPECT_EQ(Rows::FindById(maps, 7), nullptr);
    EXPECT_EQ(Rows::FindBy(maps, &Map::MapRes, std::string("A"))->Id, 5);
    // The first row named A has no BGM, which leaves the bare folder prefix. The later row with
    // "Late" is not consulted. A scene with no row at all gives nullopt instead.
    EXPECT_EQ(UiManager::SceneMusicClip("A"), "Audio/");
    EXPECT_EQ(UiManager::SceneMusicClip("Nowhere"), std::nullopt);

    EXPECT_EQ(eng::At(maps, 2).BGM, "Late");
    EXPECT_THROW(eng::At(maps, 3), eng::OutOfRange);
    // A negative position must be refused as such, not turned into a huge unsigned index.
    EXPECT_THROW(eng::At(maps, -1), eng::OutOfRange);
    // At the callback boundary a bad position ends that operation only, and says so.
    int reached = 0;
    EXPECT_FALSE(eng::Guarded("test", [&] {
        ++reached;
        (void)eng::At(maps, 3, "map rows");
        ++reached;
    }));
    // The count stops at 1 because the exception leaves the callback before the second increment.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(eng::Log::Contains("map rows"));
}

}  // namespace
