// The shipped content passes the content checks, and the checks catch what they are for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/Resources.h"
#include "shell/ContentCheck.h"

namespace {

namespace fs = std::filesystem;

std::string Describe(const std::vector<ContentCheck::Problem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.file + ": " + p.reason + "\n";
    return out;
}

TEST(ContentCheck, ShippedAssetsPass) {
    auto problems = ContentCheck::CheckAll(HOMESTEAD_ASSETS_DIR);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(ContentCheck, ShippedTextsCoverTheEmptySlotName) {
    DataManager tables;
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    ASSERT_TRUE(ContentCheck::ReadTables(assets, tables).empty());
    ASSERT_GT(tables.language.size(), 611u);
    EXPECT_FALSE(tables.language[611].StrShow.empty());
}

TEST(ContentCheck, ReportsMissingUnreadableAndMisplacedRows) {
    fs::path root = fs::temp_directory_path() / "content-check-bad";
    fs::remove_all(root);
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    fs::remove(root / "Json/Feed.json");
    std::ofstream(root / "Json/Item.json") << "{}";
    std::ofstream(root / "Json/Tool.json") << R"([{"Id": 0}, {"Id": 2}])";
    auto problems = ContentCheck::CheckAll(root);
    fs::remove_all(root);
    ASSERT_EQ(problems.size(), 3u) << Describe(problems);
    EXPECT_EQ(problems[0].file, "Json/Item");
    EXPECT_EQ(problems[1].file, "Json/Feed");
    EXPECT_EQ(problems[2].file, "Json/Tool");
    EXPECT_NE(problems[2].reason.find("position 1"), std::string::npos);
}

}  // namespace
