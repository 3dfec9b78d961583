// The shipped content passes the content checks, and the checks catch what they are for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ShippedTables.h"
#include "platform/ScratchDir.h"
#include "platform/scene/Resources.h"
#include "shell/ContentCheck.h"

namespace {

namespace fs = std::filesystem;

// Gives "" for a file that cannot be opened, so the caller has to check that it found the text it
// wants to change.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContentCheck, ShippedAssetsPass) {
    // Returns a list of problems instead of stopping at the first, and Reasons() puts them into
    // the failure message.
    auto problems = ContentCheck::CheckAll(HOMESTEAD_ASSETS_DIR);
    EXPECT_TRUE(problems.empty()) << Reasons(problems);
}

TEST(ContentCheck, ShippedTextsCoverTheEmptySlotName) {
    DataManager tables;
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    ASSERT_TRUE(ContentCheck::ReadTables(assets, tables).empty());
    // The size is asserted first because the next line indexes position 611 directly, the text
    // that names a guest's empty slots.
    ASSERT_GT(tables.language.size(), 611u);
    EXPECT_FALSE(tables.language[611].StrShow.empty());
}

TEST(ContentCheck, ReportsMissingUnreadableAndMisplacedRows) {
    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    // The faults are made in a full copy, so the shipped assets stay untouched and each reported
    // problem stems from a change made here.
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    fs::remove(root / "Json/Cause.json");  // a table nothing reads
    // Valid JSON, but an object where rows are expected. The temporary stream closes at the end of
    // the statement, so the text is on disk before the check reads it.
    std::ofstream(root / "Json/Collider.json") << "{}";
    // The shipped tools with the second one's Id off by one: every reference still holds.
    std::string tools = ReadText(root / "Json/Tool.json");
    // The comma belongs to the pattern: without it an Id such as 10 would match as well. The row
    // at position 1 then says Id 2, which is the mismatch the last expectation looks for.
    const std::string second = R"({"Id": 1,)";
    ASSERT_NE(tools.find(second), std::string::npos);
    tools.replace(tools.find(second), second.size(), R"({"Id": 2,)");
    std::ofstream(root / "Json/Tool.json") << tools;
    auto problems = ContentCheck::CheckAll(root);
    // Removed before the assertions, since a failed ASSERT leaves the test at once; the problems
    // are values and do not need the files.
    fs::remove_all(root);
    ASSERT_EQ(problems.size(), 3u) << Reasons(problems);
    // The order is that of the checker and not that of the changes above.
    EXPECT_EQ(problems[0].file, "Json/Collider");
    EXPECT_EQ(problems[1].file, "Json/Cause");
    EXPECT_EQ(problems[2].file, "Json/Tool");
    EXPECT_NE(problems[2].reason.find("position 1"), std::string::npos);
}

TEST(ContentCheck, NamesEverySpriteWithoutAPictureAndEveryClipWithoutASound) {
    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    // One template with a fault of each kind: an Image sprite, an AudioSource clip and one entry
    // of a tile list. Trace0 in that list has a picture and must not be reported.
    std::ofstream(root / "Templates/Extra.json") << R"({"name": "Extra", "children": [
        {"name": "Pic", "scripts": [{"type": "Image", "sprite": "Icon/Gone/1"},
                                    {"type": "AudioSource", "clip": "Audio/Silence"},
                                    {"type": "TileMap", "sps": ["Trace0", "Trail/Gone"]}]}]})";
    std::string icons;
    {
        std::ifstream in(root / "Json/Icon.json");
        icons.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Each row is a flat object, so counting opening braces counts the rows. Ids equal positions
    // from 0, so that count is the Id the next row needs; with another one a misplaced row would
    // be reported too.
    const size_t rows = size_t(std::count(icons.begin(), icons.end(), '{'));
    // Swaps the closing bracket of the list for a comma, the new row and a bracket. Its sprite
    // name is made of Picture and Name, hence Icon/Lost/3 below.
    icons.replace(
        icons.rfind(']'), 1,
        R"(, {"Id": )" + std::to_string(rows) + R"(, "Picture": "Icon/Lost", "Name": 3}])");
    std::ofstream(root / "Json/Icon.json") << icons;
    fs::remove(root / "Audio/Main.ogg");
    auto problems = ContentCheck::CheckAll(root);
    fs::remove_all(root);
    // Three sprites and two clips. Sprites are reported before clips, which is why the template
    // appears three times, apart from each other.
    ASSERT_EQ(problems.size(), 5u) << Reasons(problems);
    EXPECT_EQ(problems[0].file, "Templates/Extra");
    EXPECT_EQ(problems[0].reason, "sprite Icon/Gone/1 has no picture");
    EXPECT_EQ(problems[1].file, "Json/Icon");
    EXPECT_EQ(problems[1].reason, "sprite Icon/Lost/3 has no picture");
    EXPECT_EQ(problems[2].file, "Templates/Extra");
    EXPECT_EQ(problems[2].reason, "sprite Trail/Gone has no picture") << "a tile overlay's";
    EXPECT_EQ(problems[3].file, "Json/Map");
    EXPECT_EQ(problems[3].reason, "clip Audio/Main has no sound file");
    EXPECT_EQ(problems[4].file, "Templates/Extra");
    EXPECT_EQ(problems[4].reason, "clip Audio/Silence has no sound file");
}

TEST(ContentCheck, ABrokenAtlasIsReportedWithItsFile) {
    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    std::ofstream(root / "Sprites/Sheet0.png") << "not a picture";
    auto problems = ContentCheck::CheckAll(root);
    fs::remove_all(root);
    // The exact count is left open, since one unreadable sheet takes all its sprites with it. The
    // cause must come first, ahead of the missing sprites that follow from it.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].file, "Sprites/Atlas");
    EXPECT_EQ(problems[0].reason, "Sprites/Sheet0.png: not a readable PNG");
    EXPECT_NE(Reasons(problems).find("sprite Icon/Coin/1 has no picture"), std::string::npos);
}

}  // namespace
