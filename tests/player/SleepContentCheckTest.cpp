// The sleep content check passes on the shipped content and names what a broken copy gets wrong:
// an empty text, a bed whose template lacks its behaviour, sleeper and animator, a bed without a
// template, and a panel without one of its widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ShippedTables.h"
#include "player/SleepContentCheck.h"
#include "player/SleepPanel/SleepPanelCtrl.h"

namespace {

namespace fs = std::filesystem;

bool Names(const std::vector<ContentCheck::Problem>& problems, const std::string& fragment) {
    for (const auto& p : problems)
        if (p.reason.find(fragment) != std::string::npos) return true;
    return false;
}

// The bed's world-object row; -1 when the shipped tables have none.
int BedRow(const DataManager& t) {
    for (const ::WorldNpc& row : t.worldnpc)
        if (row.Type == 11 && row.Category == 13) return row.Id;
    return -1;
}

TEST(SleepContentCheck, ShippedContentPassesAndBrokenCopiesAreNamed) {
    Shipped s;
    EXPECT_TRUE(CheckSleep(s.tables, s.assets).empty()) << Reasons(CheckSleep(s.tables, s.assets));
    const int bed = BedRow(s.tables);
    ASSERT_GE(bed, 0) << "a bed stands in the shipped content";

    DataManager& t = s.tables;
    t.language.at(SleepPanelCtrl::kNothingToDreamText).StrShow.clear();
    const int model = t.structure.at(t.worldnpc.at(bed).StructureId).SubjectId;
    t.Model.at(model).Model = "Architecture";  // a template of another kind of building
    auto problems = CheckSleep(t, s.assets);
    const std::string what = "bed " + std::to_string(bed);
    EXPECT_TRUE(Names(problems,
                      "text " + std::to_string(SleepPanelCtrl::kNothingToDreamText) + " is empty"))
        << Reasons(problems);
    EXPECT_TRUE(Names(problems, what + "'s template has no SleepTree")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, what + "'s template has no sleeper at")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, what + " has no animator with the bool isSleep"))
        << Reasons(problems);
    EXPECT_EQ(problems.size(), 4u) << Reasons(problems);

    t.Model.at(model).Model = "NoSuchBed";
    EXPECT_TRUE(Names(CheckSleep(t, s.assets), what + " has no template"));
}

TEST(SleepContentCheck, APanelWithoutADreamButtonIsNamed) {
    const fs::path dir =
        fs::temp_directory_path() / ("homestead-sleepcheck-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Templates");
    std::ifstream in(fs::path(HOMESTEAD_ASSETS_DIR) / "Templates" / "SleepPanel.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string panel = text.str();
    const size_t at = panel.find("\"LcBtn\"");
    ASSERT_NE(at, std::string::npos);
    panel.replace(at, 7, "\"Other\"");
    std::ofstream(dir / "Templates" / "SleepPanel.json") << panel;

    Shipped s;
    eng::Resources broken(dir);
    const auto problems = CheckSleep(s.tables, broken);
    EXPECT_TRUE(Names(problems, "SleepPanel has no Button at Tips/LcBtn")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "SleepPanel has no Text at Tips/LcBtn/Tips")) << Reasons(problems);
    EXPECT_FALSE(Names(problems, "at Tips/FtBtn")) << Reasons(problems);
    fs::remove_all(dir);
}

}  // namespace
