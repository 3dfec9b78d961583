// The checks of tool enhancement and levels pass on the shipped content and name what a broken
// copy gets wrong: a level the tools cannot step from, a forge that reopens another block after
// a restart, a tool without a name, a missing banner, a weapon that is not its tool, an outfit
// without its template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ShippedTables.h"
#include "platform/ScratchDir.h"
#include "platform/scene/Resources.h"
#include "progression/ProgressionContentCheck.h"
#include "shell/ContentCheck.h"

namespace {

namespace fs = std::filesystem;

bool Names(const std::vector<ContentCheck::Problem>& problems, const std::string& file,
           const std::string& fragment) {
    for (const auto& p : problems)
        if (p.file == file && p.reason.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(ProgressionContentCheck, ShippedContentPassesAndBrokenCopiesAreNamed) {
    eng::Resources shipped(HOMESTEAD_ASSETS_DIR);
    DataManager tables;
    ASSERT_TRUE(ContentCheck::ReadTables(shipped, tables).empty());
    EXPECT_TRUE(CheckProgression(tables, shipped).empty())
        << Reasons(CheckProgression(tables, shipped));

    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    fs::create_directories(root / "Templates");
    for (const char* name : {"EquipPanel", "EquipItem", "XingItem"})
        fs::copy(fs::path(HOMESTEAD_ASSETS_DIR) / "Templates" / (std::string(name) + ".json"),
                 root / "Templates");
    fs::create_directories(root / "Templates/Obj/Player");
    fs::copy(fs::path(HOMESTEAD_ASSETS_DIR) / "Templates/Obj/Player/Player001.json",
             root / "Templates/Obj/Player");
    eng::Resources broken(root);
    for (::Improve& row : tables.improve)
        if (row.Lv == 7) row.Rate = 0;
    tables.tool.at(3).NameTX = int(tables.language.size());
    tables.weapon.at(1).Id = 5;  // the position of an outfit: the companion would wear the sword
    tables.suit.at(2).Model = "Obj/Player/Nobody";
    int forge = -1, forgeSteps = 0;  // the first forge's slot, and the steps that rebuild it
    for (const ::MapProp& step : tables.mapprop)
        if (step.Type == 6 && (forge == -1 || step.RebId == forge)) {
            forge = step.RebId;
            ++forgeSteps;
        }
    ASSERT_GE(forge, 0);
    tables.mapreb.at(size_t(forge)).ConID += 4;
    const auto problems = CheckProgression(tables, broken);
    fs::remove_all(root);
    EXPECT_TRUE(Names(problems, "Json/Improve", "level 7 ")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Tool", "tool 3 names text")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/MapProp", "its slot after a restart")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Templates", "NewsPanel")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Weapon", "piece 5 is no tool of its kind"))
        << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Suit", "wears no template Obj/Player/Nobody"))
        << Reasons(problems);
    EXPECT_EQ(problems.size(), size_t(5 + forgeSteps)) << Reasons(problems);
}

}  // namespace
