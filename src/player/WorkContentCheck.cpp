/*
 * Follows the work tables through to the figure's animator controller and collects each mismatch
 * as a problem, so one run reports them together. CheckWork tests the hint texts and the bar
 * template, then loads the controller and hands it to CheckWorkClips. There a rule's action is
 * traced as an animator parameter: Follows finds the state it leads to, and Calls looks for an
 * event function on that state.
 */
#include "player/WorkContentCheck.h"

#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Resources.h"
#include "player/PlayerMoveAi.h"
#include "shell/TemplateReader.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
using Controller = eng::AnimatorController;

constexpr int kFishing = 12;  // the fishing spot's rule starts the fishing clip instead
constexpr const char* kFigureAnimator = "Animator/Player";

bool HasText(const DataManager& t, int position) {
    return position >= 0 && size_t(position) < t.language.size() &&
           !t.language[size_t(position)].StrShow.empty();
}

// The state a transition on `parameter` in `mode` leads to from `from` (any state for -2).
int Follows(const Controller& c, std::string_view parameter, eng::AnimatorConditionMode mode,
            int from) {
    // The first match in the controller's own order wins; a later transition on the same parameter
    // is not looked at.
    for (const Controller::Transition& t : c.transitions()) {
        if (from != -2 && t.from != from) continue;
        for (const Controller::Condition& k : t.conditions)
            if (k.parameter == parameter && k.mode == mode) return t.to;
    }
    return -1;
}

bool Calls(const Controller& c, int state, std::string_view function) {
    // Follows answers -1 when it finds no transition, and that value must stop here before it is
    // used as an index.
    if (state < 0) return false;
    for (const Controller::Event& e : c.states()[size_t(state)].events)
        if (e.function == function) return true;
    return false;
}

}  // namespace

Problems CheckWorkClips(const DataManager& tables, const Controller& figure) {
    Problems out;
    for (const ::Toil& rule : tables.toil) {
        if (rule.Type == kFishing) continue;
        const std::string what =
            "rule " + std::to_string(rule.Id) + "'s action \"" + rule.Action + "\"";
        const int clip = Follows(figure, rule.Action, eng::AnimatorConditionMode::If, -2);
        if (clip < 0) {
            out.push_back({kFigureAnimator, what + " starts no clip"});
            // Without a clip the two event tests below would only repeat the same finding.
            continue;
        }
        if (!Calls(figure, clip, "PlayerWork"))
            out.push_back({kFigureAnimator, what + " plays a clip without its work frame"});
        // A timed work is left through the IfNot transition out of its clip, so OutBusy is looked
        // for on the state that transition reaches. With CostTime 0 the started clip must carry
        // the event itself. A timed rule without such a transition gets -1, which Calls turns into
        // the same problem.
        const int end = rule.CostTime > 0
                            ? Follows(figure, rule.Action, eng::AnimatorConditionMode::IfNot, clip)
                            : clip;
        if (!Calls(figure, end, "OutBusy"))
            out.push_back({kFigureAnimator, what + " never frees the figure"});
    }
    return out;
}

Problems CheckWork(const DataManager& tables, eng::Resources& assets) {
    Problems out;
    for (int position :
         {PlayerMoveAi::kUsedUpText, PlayerMoveAi::kNoEnergyText, PlayerMoveAi::kTooFarText,
          PlayerMoveAi::kShortTalentText, PlayerMoveAi::kNoItemsText})
        if (!HasText(tables, position))
            out.push_back({"Json/Language", "text " + std::to_string(position) + " is empty"});
    TemplateReader reader(assets);
    const eng::TemplateNode* bar = reader.Root("ReadPanel");
    // A missing template and a missing slider node both end as null here and give the same single
    // problem.
    const eng::TemplateNode* slider = bar ? reader.At(*bar, "Bg/Slider") : nullptr;
    if (!slider || !TemplateReader::FindScript(*slider, "Slider"))
        out.push_back({"Templates", "ReadPanel has no slider at Bg/Slider"});
    const auto text = assets.LoadText(kFigureAnimator);
    const auto figure = text ? Controller::Parse(*text, kFigureAnimator) : nullptr;
    if (!figure) return out;  // the gathering check names a missing controller
    const Problems clips = CheckWorkClips(tables, *figure);
    out.insert(out.end(), clips.begin(), clips.end());
    return out;
}
