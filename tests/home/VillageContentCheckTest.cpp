// The village's tables on the shipped content and on broken copies of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ShippedTables.h"
#include "home/VillageContentCheck.h"

// The shipped tables must give an empty list of reasons. Each broken copy must then give a message
// that names the table, the row and the villager problem.
TEST(VillageContentCheck, ShippedVillagePassesAndATaskWhoseVillagerStandsNowhereIsNamed) {
    {
        Shipped s;
        EXPECT_EQ(Reasons(CheckVillage(s.tables)), "");
    }
    struct Case {
        const char* what;
        void (*breakIt)(DataManager&);
        const char* expected;
    };
    const Case cases[] = {
        {"the first task's villager has no slot",
         [](DataManager& t) {
             // The id is copied before the erase, which removes each slot this villager could
             // stand at.
             const int villager = t.task[0].OpenNpc;
             std::erase_if(t.mapreb, [&](const ::MapReB& r) { return r.NpcId == villager; });
         },
         "Json/Task: row 0 is talked of with villager"},
        {"a task handed in to an inn guest",
         [](DataManager& t) { t.worldnpc[size_t(t.task[0].EndNpc)].Category = 7; },
         "Json/Task: row 0 is talked of with villager"},
        {"a task handed in to no world object", [](DataManager& t) { t.task[1].EndNpc = -1; },
         "Json/Task: row 1 is talked of with villager -1, who stands at no rebuild slot"},
    };
    for (const Case& c : cases) {
        // Fresh tables for each case, so one breakage cannot cause the next case's message. The
        // expected text is searched for as a part, since other reasons may appear beside it.
        Shipped s;
        c.breakIt(s.tables);
        EXPECT_NE(Reasons(CheckVillage(s.tables)).find(c.expected), std::string::npos) << c.what;
    }
}
