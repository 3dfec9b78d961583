/*
 * Checks the tables and templates that founding depends on, collecting every problem found instead
 * of stopping at the first. Each random-map row is tested for its map, then for its object's
 * position and body template. The result is empty when no check fails.
 */
#include "world/FoundingContentCheck.h"

#include <string>

#include "platform/scene/Resources.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "world/WorldContentCheck.h"
#include "world/YunCeng.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

std::string Row(size_t i) {
    return "row " + std::to_string(i);
}

// The position the founding takes the object from: the first below the footprints' count whose
// world object has that Id; -1 when there is none.
int FoundPosition(const DataManager& t, int npcId) {
    // Both lengths limit the search because the position must be valid in both lists. With four
    // footprints, an Id found only at position 5 of worldnpc gives -1.
    for (size_t k = 0; k < t.Object.size() && k < t.worldnpc.size(); ++k)
        if (t.worldnpc[k].Id == npcId) return static_cast<int>(k);
    return -1;
}

void CheckPlans(const DataManager& t, const eng::Resources& assets, Problems& out) {
    for (size_t i = 0; i < t.maprandom.size(); ++i) {
        const ::MapRandom& plan = t.maprandom[i];
        // This test doesn't end the row's checks, so one row can report a missing map and an
        // object problem together.
        if (!Rows::FindById(t.map, plan.MapId))
            out.push_back({"Json/MapRandom", Row(i) + " founds map " + std::to_string(plan.MapId) +
                                                 ", which has no row"});
        const int k = FoundPosition(t, plan.NpcId);
        // The template is checked only when a position exists, so a row reports at most one of
        // these two object problems.
        if (k < 0)
            out.push_back({"Json/MapRandom", Row(i) + " scatters world object " +
                                                 std::to_string(plan.NpcId) +
                                                 ", which has no footprint in Json/Object"});
        else if (!WorldObjectHasTemplate(t, assets, plan.NpcId))
            out.push_back({"Json/MapRandom", Row(i) + " scatters world object " +
                                                 std::to_string(plan.NpcId) +
                                                 ", whose model has no template"});
    }
}

void CheckTemplates(const eng::Resources& assets, Problems& out) {
    for (const char* path : {YunCeng::kCloud, "FoundPanel", "FoundItem"})
        if (!assets.Resolve("Templates", path, {".json"}))
            out.push_back({"Templates", std::string(path) + " is missing"});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckFounding(const DataManager& tables,
                                                 const eng::Resources& assets) {
    Problems out;
    CheckPlans(tables, assets, out);
    CheckTemplates(assets, out);
    return out;
}
