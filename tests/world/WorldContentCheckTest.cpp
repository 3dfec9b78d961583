// The world tables' references, on the shipped content and on broken copies of it.
#include <gtest/gtest.h>

#include "common/ShippedTables.h"
#include "world/WorldContentCheck.h"

// Runs the reference check first on the shipped tables, where the joined reasons must be empty,
// then once per case on tables with one deliberate break, where the reasons must contain that
// case's text.
TEST(WorldContentCheck, ShippedHomePassesAndBrokenReferencesAreNamed) {
    {
        Shipped s;
        EXPECT_EQ(Reasons(CheckWorldReferences(s.tables, s.assets)), "");
    }
    struct Case {
        const char* what;
        void (*breakIt)(DataManager&);
        const char* expected;
    };
    // Row numbers in the expected texts are zero-based indexes: resize(3060) leaves rows 0 to
    // 3059, so 3060 is the first one missing.
    const Case cases[] = {
        {"model out of range", [](DataManager& t) { t.structure[1].SubjectId = 9999; },
         "Json/Structure: row 1 names model 9999"},
        {"structure out of range", [](DataManager& t) { t.worldnpc[2].StructureId = -1; },
         "Json/WorldNpc: row 2 names structure -1"},
        {"a named constant lost", [](DataManager& t) { t.worldnpc.resize(3060); },
         "Json/WorldNpc: no row 3060"},
        {"slot without a placeholder", [](DataManager& t) { t.mapreb[0].NpcId = 0; },
         "Json/MapReB: row 0: its first model has no template"},
        {"parking spot that makes a model",
         [](DataManager& t) {
             // Num 0 marks a parking spot; every such row is changed, so the expected text names
             // no row.
             for (auto& p : t.mappron)
                 if (p.Num == 0) p.NpcId = 3;
         },
         ": a parking spot makes a model"},
        {"study point at 0 would be taken for parking",
         [](DataManager& t) { t.mappron[0].Num = 0; },
         "Json/MapPron: row 0: a parking spot makes a model"},
    };
    for (const Case& c : cases) {
        // Constructed inside the loop so that one case's break does not carry into the next.
        Shipped s;
        c.breakIt(s.tables);
        // A substring match, so a break may also raise other problems without failing its case.
        EXPECT_NE(Reasons(CheckWorldReferences(s.tables, s.assets)).find(c.expected),
                  std::string::npos)
            << c.what;
    }
}
