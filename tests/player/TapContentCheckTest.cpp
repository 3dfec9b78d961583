// The tap targets' content check passes on the shipped content and names what a broken copy
// gets wrong: a pick-up of no item, a store that gives its draws away, a slot that a restart
// rebuilds with other values, a slot rebuilt as another kind, a capsule row offering no item and
// an empty text of the taps.
#include <gtest/gtest.h>

#include "common/ShippedTables.h"
#include "player/TapContentCheck.h"
#include "shell/ContentCheck.h"

namespace {

bool Names(const std::vector<ContentCheck::Problem>& problems, const std::string& file,
           const std::string& fragment) {
    for (const auto& p : problems)
        if (p.file == file && p.reason.find(fragment) != std::string::npos) return true;
    return false;
}

::MapProp& FirstStepOf(DataManager& t, int kind) {
    for (::MapProp& s : t.mapprop)
        if (s.Type == kind) return s;
    ADD_FAILURE() << "no step of kind " << kind;
    return t.mapprop.front();
}

TEST(TapContentCheck, ShippedContentPassesAndBrokenCopiesAreNamed) {
    eng::Resources shipped(HOMESTEAD_ASSETS_DIR);
    DataManager t;
    ASSERT_TRUE(ContentCheck::ReadTables(shipped, t).empty());
    EXPECT_TRUE(CheckTapTargets(t).empty()) << Reasons(CheckTapTargets(t));

    ::MapProp& woodpile = FirstStepOf(t, 3);
    woodpile.RoomPn = int(t.prop.size());
    ::MapProp& store = FirstStepOf(t, 12);
    store.RoomPn = 0;
    ::MapProp& pond = FirstStepOf(t, 4);
    t.mapreb.at(size_t(pond.RebId)).ConID += 1;
    ::MapProp& bush = FirstStepOf(t, 9);
    bush.RebId = FirstStepOf(t, 10).RebId;
    t.niudan.at(12).CId = -1;
    t.language.at(1).StrShow.clear();
    const auto problems = CheckTapTargets(t);
    const std::string step = "step ";
    EXPECT_TRUE(
        Names(problems, "Json/MapProp", step + std::to_string(woodpile.Id) + " picks up item"))
        << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/MapProp", "sells capsule draws at 0")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/MapProp", "its slot after a restart")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/MapProp", "after kind")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/NiuDan", "row 12 offers item -1")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Language", "row 1 is empty")) << Reasons(problems);
}

}  // namespace
