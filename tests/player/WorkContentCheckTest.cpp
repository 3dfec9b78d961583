// The work content check passes on the shipped content and names what a broken copy gets wrong:
// an empty hint, an action that starts no clip, a clip without its work frame, and a timed
// clip whose loop's end never frees the figure.
#include <gtest/gtest.h>

#include "common/ShippedTables.h"
#include "platform/anim/AnimatorController.h"
#include "player/WorkContentCheck.h"
#include "shell/ContentCheck.h"

namespace {

// Looks for a fragment, not the whole reason, so the wording around it may change. It says nothing
// about how many problems there are; the size check at the test's end does that.
bool Names(const std::vector<ContentCheck::Problem>& problems, const std::string& fragment) {
    for (const auto& p : problems)
        if (p.reason.find(fragment) != std::string::npos) return true;
    return false;
}

::Toil Rule(int id, int costTime, const std::string& action) {
    ::Toil row;
    // Only the fields set here matter to the clip checks; whatever else a row holds keeps its
    // default.
    row.Id = id;
    row.Type = 9;
    row.CostTime = costTime;
    row.Action = action;
    return row;
}

TEST(WorkContentCheck, ShippedContentPassesAndBrokenCopiesAreNamed) {
    eng::Resources shipped(HOMESTEAD_ASSETS_DIR);
    DataManager t;
    // Asserted, because each later step edits or reads these tables.
    ASSERT_TRUE(ContentCheck::ReadTables(shipped, t).empty());
    EXPECT_TRUE(CheckWork(t, shipped).empty()) << Reasons(CheckWork(t, shipped));

    // Changes the loaded table in memory only; the asset files stay whole. at() throws if the text
    // is not in the table.
    t.language.at(514).StrShow.clear();
    EXPECT_TRUE(Names(CheckWork(t, shipped), "text 514 is empty"));

    // Each clip breaks one rule. "Swing" frees the figure with OutBusy but never calls PlayerWork;
    // "Saw" works in its loop, but "SawEnd" calls PlayerWork where the figure should be freed. No
    // parameter is called "Dig".
    const auto figure = eng::AnimatorController::Parse(R"({
      "parameters": [ {"name": "Swing", "type": "trigger"}, {"name": "Idle", "type": "trigger"},
                      {"name": "Saw", "type": "bool"} ],
      "defaultState": "Stand",
      "states": [ {"name": "Stand"},
                  {"name": "Swing", "events": [ {"time": 0.5, "function": "OutBusy"} ]},
                  {"name": "Saw", "loop": true, "events": [ {"time": 1, "function": "PlayerWork"} ]},
                  {"name": "SawEnd", "events": [ {"time": 0, "function": "PlayerWork"} ]} ],
      "transitions": [ {"from": "any", "to": "Swing", "conditions": [ {"parameter": "Swing", "mode": "if"} ]},
                       {"from": "any", "to": "Saw", "conditions": [ {"parameter": "Saw", "mode": "if"} ]},
                       {"from": "Saw", "to": "SawEnd", "conditions": [ {"parameter": "Saw", "mode": "ifNot"} ]} ]
    })",
                                                       "test");
    ASSERT_TRUE(figure);
    // Replaces the shipped rules. Rule 2 is the timed one, with a cost time of 4.
    t.toil = {Rule(1, 0, "Swing"), Rule(2, 4, "Saw"), Rule(3, 0, "Dig")};
    const auto problems = CheckWorkClips(t, *figure);
    EXPECT_TRUE(Names(problems, "rule 1's action \"Swing\" plays a clip without its work frame"))
        << Reasons(problems);
    // Swing has its OutBusy event, so the missing work frame must be its only problem.
    EXPECT_FALSE(Names(problems, "rule 1's action \"Swing\" never frees")) << Reasons(problems);
    EXPECT_TRUE(Names(problems, "rule 2's action \"Saw\" never frees the figure"))
        << Reasons(problems);
    EXPECT_TRUE(Names(problems, "rule 3's action \"Dig\" starts no clip")) << Reasons(problems);
    // One problem for each of the three rules; a fourth would mean that one fault is reported
    // twice.
    EXPECT_EQ(problems.size(), 3u) << Reasons(problems);
}

}  // namespace
