// The item tables' references, on the shipped content and on broken copies of it.
#include <gtest/gtest.h>

#include "common/ShippedTables.h"
#include "items/ItemContentCheck.h"

namespace {

// The first item whose use opens a drop group.
::Prop& Opener(DataManager& t) {
    // The reference points into t.prop itself, so a case that writes through it changes the table
    // under test. Taking the first match instead of a fixed row keeps the cases working when items
    // are added or reordered.
    for (::Prop& p : t.prop)
        if (p.DropId != 0) return p;
    // A reference has to be bound to something, so content without such an item ends the test here
    // with a named cause.
    throw std::logic_error("no item opens a drop group");
}

}  // namespace

// The untouched tables have to pass first: only then does a reason found in a broken copy come
// from the break.
TEST(ItemContentCheck, ShippedItemsPassAndBrokenReferencesAreNamed) {
    {
        Shipped s;
        EXPECT_EQ(Reasons(CheckItemReferences(s.tables)), "");
    }
    struct Case {
        const char* what;
        void (*breakIt)(DataManager&);
        // A part of the reasons' text, not the whole of it. The row number is left out where the
        // broken row depends on the content, as with Opener.
        const char* expected;
    };
    const Case cases[] = {
        {"a name without text", [](DataManager& t) { t.prop[3].NameTX = 99999; },
         "Json/Prop: row 3 names text 99999"},
        {"an icon row without a picture", [](DataManager& t) { t.prop[4].IconId = 18; },
         "Json/Prop: row 4 names icon 18"},
        {"a consumable that gives experience",
         [](DataManager& t) {
             // Each row of the type is changed, so the case needs no row number, but the content
             // must hold at least one such row.
             for (::Prop& p : t.prop)
                 if (p.Type == 2) p.Exp = 10;
         },
         "is used for experience"},
        {"a summon of nothing",
         [](DataManager& t) {
             for (::Prop& p : t.prop)
                 if (p.Type == 3) p.CallNpcId = -1;
         },
         "summons world object -1"},
        {"a raw good found nowhere", [](DataManager& t) { t.prop[5].Hp = 10; },
         "Json/Prop: row 5 is found in room 10"},
        {"a use opening a missing group", [](DataManager& t) { Opener(t).DropId = 999; },
         "opens drop group 999"},
        {"a bubbles' row in a group a use opens",
         [](DataManager& t) { t.drop[0].Id = Opener(t).DropId; }, "Json/Drop: row 0 sits in group"},
        {"a bubble asking for a product", [](DataManager& t) { t.drop[2].Bo = 60; },
         "Json/Drop: row 2 asks for item 60"},
        {"a trip bringing back nothing", [](DataManager& t) { t.drop[1].Ratio = 500; },
         "Json/Drop: row 1 brings back item 500"},
        {"an item drop paying a resource kind",
         [](DataManager& t) { t.drop[size_t(40)].ProductId = 3; },
         "Json/Drop: row 40 drops product 3"},
        {"a product of no item", [](DataManager& t) { t.product[0].PropId = 400; },
         "gives item 400"},
        {"a level out of order", [](DataManager& t) { t.level[4].Lv = 7; },
         "Json/Level: row 4 is level 7"},
        {"a level missing", [](DataManager& t) { t.level.pop_back(); }, "Json/Level: has 24 rows"},
        {"a gift range upside down", [](DataManager& t) { t.level[0].Att = t.level[0].Hp + 1; },
         "Json/Level: row 0 has attack above hit points"},
    };
    for (const Case& c : cases) {
        // Each case gets its own tables, so one break does not carry over into the next case.
        Shipped s;
        c.breakIt(s.tables);
        EXPECT_NE(Reasons(CheckItemReferences(s.tables)).find(c.expected), std::string::npos)
            << c.what << "\n"
            << Reasons(CheckItemReferences(s.tables));
    }
}
