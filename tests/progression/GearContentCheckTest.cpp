// An outfit whose body lacks a bone the hub hangs things on is named, with the bone it lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ShippedTables.h"
#include "platform/ScratchDir.h"
#include "platform/scene/Resources.h"
#include "progression/GearContentCheck.h"
#include "shell/BonePaths.h"
#include "shell/ContentCheck.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> BoneProblems(const std::vector<ContentCheck::Problem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems)
        if (p.file == "Json/Suit" && p.reason.find("has no bone") != std::string::npos)
            out.push_back(p.reason);
    return out;
}

TEST(GearContentCheck, AnOutfitWithoutItsBackBoneIsNamed) {
    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    const fs::path body = root / "Templates/Obj/Player/Player001.json";
    std::stringstream text;
    text << std::ifstream(body).rdbuf();
    std::string json = text.str();
    const size_t at = json.find("\"hang_back\"");
    ASSERT_NE(at, std::string::npos);
    json.replace(at, 11, "\"hang_spare\"");
    std::ofstream(body) << json;

    eng::Resources assets(root);
    DataManager tables;
    ASSERT_TRUE(ContentCheck::ReadTables(assets, tables).empty());
    const auto problems = BoneProblems(CheckGearContent(tables, assets));
    fs::remove_all(root);
    // Every outfit wears that body; each is named once, for the back bone alone.
    ASSERT_EQ(problems.size(), tables.suit.size());
    for (const std::string& reason : problems)
        EXPECT_NE(reason.find(BonePaths::kBackObj), std::string::npos) << reason;
}

}  // namespace
