/*
 * Collects the problems of the cutscene tables in one list, which comes back empty when there are
 * none. CheckCutscenes reads the object tree of "Main" once, then takes each plot for its steps
 * and its zone, and after that each drama row for its text and actor. The helpers append to the
 * same list and carry on, so one wrong row does not hide the next.
 */
#include "home/CutsceneContentCheck.h"

#include <algorithm>
#include <string>

#include "home/InterludePlayer.h"
#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
constexpr const char* kDrama = "Json/Drama";

// Searches depth first, the node itself before its children, so a name counts at whatever depth it
// stands.
bool Names(const eng::TemplateNode& node, const std::string& name) {
    if (node.name == name) return true;
    return std::any_of(node.children.begin(), node.children.end(),
                       [&](const eng::TemplateNode& c) { return Names(c, name); });
}

bool InScene(const std::vector<eng::TemplateNode>& roots, const std::string& name) {
    return std::any_of(roots.begin(), roots.end(),
                       [&](const eng::TemplateNode& root) { return Names(root, name); });
}

// The first row of the plot in table order sets where the countdown starts: with Step 3 there,
// steps 3, 2 and 1 must each have a row, in whatever order those rows stand.
void CheckSteps(const DataManager& t, const ::Plot& plot, Problems& out) {
    const auto first = std::find_if(t.drama.begin(), t.drama.end(),
                                    [&](const ::Drama& d) { return d.Id == plot.Id; });
    if (first == t.drama.end()) return;  // a plot without rows ends at once
    for (int step = first->Step; step >= 1; --step) {
        const bool found = std::any_of(t.drama.begin(), t.drama.end(), [&](const ::Drama& d) {
            return d.Id == plot.Id && d.Step == step;
        });
        if (!found)
            out.push_back({kDrama, "plot " + std::to_string(plot.Id) + " has no step " +
                                       std::to_string(step)});
    }
}

void CheckRow(const DataManager& t, size_t i, const ::Drama& d, Problems& out) {
    const std::string row = "row " + std::to_string(i);
    if (!eng::InRange(t.language, d.Speak))
        out.push_back({kDrama, row + ": Speak " + std::to_string(d.Speak) + " is not a text"});
    // NpcId is tested just for rows that bring in a new actor; on other rows its value is not
    // looked at.
    if (d.ObjType == InterludePlayer::kNewActor && !eng::InRange(t.worldnpc, d.NpcId))
        out.push_back(
            {kDrama, row + ": NpcId " + std::to_string(d.NpcId) + " is not a world object"});
}

}  // namespace

Problems CheckCutscenes(const DataManager& tables, eng::Resources& assets) {
    Problems out;
    TemplateReader reader(assets);
    const std::vector<eng::TemplateNode>& main = reader.SceneRoots("Main");
    for (const ::Plot& plot : tables.plot) {
        CheckSteps(tables, plot, out);
        if (!InScene(main, plot.Area))
            out.push_back({"Json/Plot", "plot " + std::to_string(plot.Id) + ": Area '" + plot.Area +
                                            "' is no object of Main"});
    }
    for (size_t i = 0; i < tables.drama.size(); ++i) CheckRow(tables, i, tables.drama[i], out);
    return out;
}
