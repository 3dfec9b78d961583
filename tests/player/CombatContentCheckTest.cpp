// The fights' content check passes on the shipped content and names what a broken copy gets
// wrong: a projectile that cannot notice what it touches, a hit effect gone missing, a number
// without its text, a death panel without its revive button, a body that cannot fall, an empty
// text for a hit of nothing or a refused attack, and a gun whose shot cannot be paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ShippedTables.h"
#include "platform/ScratchDir.h"
#include "platform/scene/Resources.h"
#include "player/AttackHints.h"
#include "player/CombatContentCheck.h"
#include "player/CombatTools.h"
#include "shell/ContentCheck.h"
#include "shell/Rows.h"

namespace {

namespace fs = std::filesystem;

bool Names(const std::vector<ContentCheck::Problem>& problems, const std::string& file,
           const std::string& fragment) {
    for (const auto& p : problems)
        if (p.file == file && p.reason.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(CombatContentCheck, ShippedContentPassesAndBrokenCopiesAreNamed) {
    {
        eng::Resources shipped(HOMESTEAD_ASSETS_DIR);
        DataManager t;
        ASSERT_TRUE(ContentCheck::ReadTables(shipped, t).empty());
        EXPECT_TRUE(CheckCombat(t, shipped).empty()) << Reasons(CheckCombat(t, shipped));
    }
    ScratchDir scratch;  // of its own: other builds run the same test at once
    const fs::path root = scratch / "assets";
    fs::copy(HOMESTEAD_ASSETS_DIR, root, fs::copy_options::recursive);
    const fs::path templates = root / "Templates";
    std::ofstream(templates / "Obj/Npc/zidan001.json") << R"({"name": "zidan001"})";
    fs::remove(templates / "Obj/Effects/dg_03.json");
    std::ofstream(templates / "SubtractHp.json") << R"({"name": "SubtractHp"})";
    std::ofstream(templates / "DiePanel.json") << R"({"name": "DiePanel"})";
    std::ofstream(root / "Animator/Player.json")
        << R"({"parameters": [{"name": "Speed", "type": "float"}], "defaultState": "Idle",)"
        << R"( "states": [{"name": "Idle"}], "transitions": []})";

    eng::Resources assets(root);
    DataManager t;
    ASSERT_TRUE(ContentCheck::ReadTables(assets, t).empty());
    t.language.at(size_t(Tools::kNoDamageText)).StrShow.clear();
    const auto problems = CheckCombat(t, assets);
    EXPECT_TRUE(Names(problems, "Obj/Npc/zidan001", "no trigger collider")) << Reasons(problems);
    EXPECT_FALSE(Names(problems, "Obj/Npc/jian", "")) << "the arrow is whole";
    EXPECT_TRUE(Names(problems, "Obj/Effects/dg_03", "missing")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "SubtractHp", "no text NameShow")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "DiePanel", "no revive button")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Animator/Player", "no trigger Die")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Language", "53")) << Reasons(problems);
}

TEST(CombatContentCheck, AnAttackHintWithoutWordsAndAGunWithoutShotAreNamed) {
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    DataManager t;
    ASSERT_TRUE(ContentCheck::ReadTables(assets, t).empty());
    t.language.at(AttackHints::kNotABow).StrShow.clear();
    ::Weapon* gun = Rows::FindById(t.weapon, 3);
    ASSERT_TRUE(gun && gun->PropId != 0) << "the shipped gun shoots";
    gun->PropNum = 0;
    const auto problems = CheckCombat(t, assets);
    EXPECT_TRUE(Names(problems, "Json/Language", std::to_string(AttackHints::kNotABow)))
        << Reasons(problems);
    EXPECT_TRUE(Names(problems, "Json/Weapon", "weapon 3 shoots")) << Reasons(problems);
    EXPECT_EQ(problems.size(), 2u) << Reasons(problems);
}

TEST(CombatContentCheck, ASwordShortOfAnEnemysBiteIsNamed) {
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    DataManager t;
    ASSERT_TRUE(ContentCheck::ReadTables(assets, t).empty());
    ::Weapon* sword = Rows::FindById(t.weapon, 1);
    ASSERT_TRUE(sword && sword->Type == 1) << "the shipped iron sword is swung by hand";
    for (const auto& [reach, named] :
         std::vector<std::pair<float, bool>>{{1.2f, true}, {1.99f, true}, {2, false}}) {
        SCOPED_TRACE(reach);
        sword->MaxRange = reach;
        const auto problems = CheckCombat(t, assets);
        EXPECT_EQ(Names(problems, "Json/Weapon", "weapon 1 reaches"), named) << Reasons(problems);
    }
}

}  // namespace
