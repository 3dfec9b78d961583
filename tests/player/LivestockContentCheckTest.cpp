// The livestock content check passes on the shipped content and names, one broken copy at a
// time, what each kind of fault looks like.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ShippedTables.h"
#include "player/LivestockContentCheck.h"

namespace {

// Serves both as the index into the world objects and as the number in the expected message below,
// so the two must change together.
constexpr int kMilk = 3059;

// One edit to the tables and a piece of the report it must cause; a part of the message is enough.
struct Broken {
    std::function<void(DataManager&)> breakIt;
    std::string named;
};

// The untouched content has to pass first, or a reported fault could not be put down to the edit.
TEST(LivestockContentCheck, ShippedContentPassesAndEachBrokenCopyIsNamed) {
    Shipped shipped;
    ASSERT_TRUE(CheckLivestock(shipped.tables, shipped.assets).empty())
        << Reasons(CheckLivestock(shipped.tables, shipped.assets));
    const std::vector<Broken> cases = {
        {[](DataManager& t) { t.feed.clear(); },
         "Json/Feed: pen 4420's animal is of kind 4442, which no row feeds"},
        {[](DataManager& t) { t.feed.front().InP = int(t.prop.size()); }, "which is no item"},
        {[](DataManager& t) { t.worldnpc.at(kMilk).Type = 13; },
         "Json/WorldNpc: world object 3059 cannot be picked up"},
        {[](DataManager& t) { t.language.at(677).StrShow.clear(); },
         "Json/Language: the feeding panel's text 677 is empty"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.named);
        // Each case loads a fresh copy, so an earlier edit cannot supply the message a later case
        // looks for.
        Shipped copy;
        c.breakIt(copy.tables);
        const std::string found = Reasons(CheckLivestock(copy.tables, copy.assets));
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

}  // namespace
