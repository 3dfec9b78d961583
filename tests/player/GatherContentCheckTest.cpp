// The gathering content check passes on the shipped content and names, one broken copy at a
// time, what each kind of fault looks like.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ShippedTables.h"
#include "player/GatherContentCheck.h"
#include "shell/Rows.h"

namespace {

// Rows of the shipped WorldNpc table that the cases break or borrow from: the tree and the pond
// have the work rules 1 and 5 named in the messages, and the boar lends its template.
constexpr int kTree = 9114, kPond = 9118, kBoar = 9122;

// The first prey animal of category 2 (the sheep that grazes until struck).
int Sheep(const DataManager& t) {
    // Looked up by kind and category instead of a fixed id. Without such a row the test is marked
    // failed here and goes on with 0.
    for (const ::WorldNpc& row : t.worldnpc)
        if (row.Type == 8 && row.Category == 2) return row.Id;
    ADD_FAILURE() << "no sheep";
    return 0;
}

// The structure of the first villager: a template of the creatures' folder with no prey in it.
int VillagerLook(const DataManager& t) {
    // The row must have a structure, because its value replaces the sheep's own and a 0 would test
    // the missing template instead.
    for (const ::WorldNpc& row : t.worldnpc)
        if (row.Type == 6 && row.StructureId > 0) return row.StructureId;
    ADD_FAILURE() << "no villager";
    return 0;
}

::Toil& RuleOf(DataManager& t, int npc) {
    // Returns a reference into the table, so a case changes the row in place. When no rule
    // matches, the failure is recorded and the first row stands in, as a reference must refer to
    // something.
    for (::Toil& rule : t.toil)
        if (rule.NpcId == npc) return rule;
    ADD_FAILURE() << "no rule for " << npc;
    return t.toil.front();
}

// One fault: the change made to a fresh copy of the tables, and a piece of text that must appear
// among the reasons found.
struct Broken {
    std::function<void(DataManager&)> breakIt;
    std::string named;
};

TEST(GatherContentCheck, ShippedContentPassesAndEachBrokenCopyIsNamed) {
    Shipped shipped;
    // The untouched content has to pass first; otherwise a reason found below could not be put
    // down to the case's own change.
    ASSERT_TRUE(CheckGathering(shipped.tables, shipped.assets).empty())
        << Reasons(CheckGathering(shipped.tables, shipped.assets));
    // Indexes and groups are pushed just past what exists: prop.size() is the first item number
    // beyond the table. With CostTime 0 the tree's "Chop" is measured against the player's
    // triggers, which the shipped, timed rule is not reported for. Raising MinN to 3 over a
    // maximum of 2 gives the reversed range "3 to 2".
    const std::vector<Broken> cases = {
        {[](DataManager& t) { RuleOf(t, kTree).NpcId = -1; },
         "Json/Toil: world object 9114 (kind 9) has no work rule"},
        {[](DataManager& t) { RuleOf(t, kTree).Study = 999; },
         "Json/Toil: rule 1 needs study row 999, which is missing"},
        {[](DataManager& t) { RuleOf(t, kTree).PropId = int(t.prop.size()); }, "which is no item"},
        {[](DataManager& t) { RuleOf(t, kTree).CostTime = 0; },
         "Json/Toil: rule 1's action \"Chop\" is no trigger of Animator/Player"},
        {[](DataManager& t) { RuleOf(t, kPond).Action = "Swim"; },
         "Json/Toil: rule 5's action \"Swim\" is no trigger of Animator/Player"},
        {[](DataManager& t) { RuleOf(t, kTree).DropNpc = 77; },
         "Json/Toil: rule 1 throws drop group 77, which is empty"},
        {[](DataManager& t) { RuleOf(t, kTree).DropId = 77; },
         "Json/Toil: rule 1 pays item group 77, which is empty"},
        {[](DataManager& t) { RuleOf(t, kTree).ToolId = 999; },
         "Json/Toil: rule 1 shows tool 999, which is missing"},
        {[](DataManager& t) { t.dropnpc.front().NpcId = 0; },
         "Json/DropNpc: group 1 throws world object 0, which makes nothing"},
        {[](DataManager& t) { t.fish.front().NpcId = kTree; },
         "Json/Fish: catch 1 belongs to world object 9114, which is no fishing spot"},
        {[](DataManager& t) { t.fish.front().PropE = -3; },
         "Json/Fish: catch 1 catches item -3, which is no item"},
        {[](DataManager& t) { t.fish.front().MinN = 3; }, "Json/Fish: catch 1 catches 3 to 2"},
        // The tree's model dies on its first child; as a category-4 resource it would need its
        // own animator.
        {[](DataManager& t) { t.worldnpc.at(kTree).Category = 4; },
         "Json/WorldNpc: world object 9114 has no animator with the bool Die on itself"},
        {[](DataManager& t) { t.worldnpc.at(kTree).StructureId = 0; },
         "Json/WorldNpc: world object 9114 has no template"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.named);
        // Loaded anew for each case, so one fault cannot show up in the next one's reasons.
        Shipped copy;
        c.breakIt(copy.tables);
        const std::string found = Reasons(CheckGathering(copy.tables, copy.assets));
        // Looks for the text inside all the reasons joined together, because a single change may
        // rightly give more than one.
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

// Replaces the sheep's template with that of another creature, so that several parts go missing at
// once, and checks that each is reported.
TEST(GatherContentCheck, APreyAnimalWantsItsCarcassRuleNoticeSoundStatsNameAndAnimator) {
    Shipped shipped;
    const int sheep = Sheep(shipped.tables);
    const std::string it = "world object " + std::to_string(sheep);
    // The boar case expects two whole lines in a row, which also fixes their order. The villager's
    // template appears twice because it lacks both the notice trigger and the Combat animator, and
    // each case looks for one of them. Cutting the language table to 1000 rows brings up the
    // reason about the template's name.
    const std::vector<Broken> cases = {
        {[&](DataManager& t) { RuleOf(t, sheep).NpcId = -1; },
         "Json/Toil: " + it + " (kind 8) has no work rule"},
        {[&](DataManager& t) { t.worldnpc.at(sheep).StructureId = 0; },
         "Json/WorldNpc: " + it + " has no template"},
        // A boar is no sheep: it has its notice and animator but no carcass.
        {[&](DataManager& t) {
             // Both rows are in the same table, so only the structure number is copied and the
             // sheep keeps its kind, category and rule.
             t.worldnpc.at(sheep).StructureId = t.worldnpc.at(kBoar).StructureId;
         },
         "Json/WorldNpc: " + it + "'s template has no carcass sound\nJson/WorldNpc: " + it +
             "'s template has no PreyMoveAi with hit points\n"},
        {[&](DataManager& t) { t.worldnpc.at(sheep).StructureId = VillagerLook(t); },
         "Json/WorldNpc: " + it + "'s template has no notice trigger"},
        {[&](DataManager& t) { t.worldnpc.at(sheep).StructureId = VillagerLook(t); },
         "Json/WorldNpc: " + it + " has no animator with Combat"},
        {[](DataManager& t) { t.language.resize(1000); },
         "Json/WorldNpc: " + it + "'s template names it by text"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.named);
        Shipped copy;
        c.breakIt(copy.tables);
        // The check runs on the copy's tables together with its assets, as a changed structure
        // number shows its fault only when the template behind it is looked at.
        const std::string found = Reasons(CheckGathering(copy.tables, copy.assets));
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

}  // namespace
