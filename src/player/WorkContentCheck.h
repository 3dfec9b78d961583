#pragma once
// The work content: the hints a refused work shows, the work bar's template with its slider,
// and for every gathering rule a clip of the player's animator that its action starts, that
// reaches the work frame (PlayerWork) and that frees the figure again (OutBusy): at the clip's
// end for an instant work, where the loop ends for a timed one. A clip without that end would
// leave the figure busy for good.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class AnimatorController;
class Resources;
}  // namespace eng

std::vector<ContentCheck::Problem> CheckWork(const DataManager& tables, eng::Resources& assets);
// The clips part alone, on the given controller of the player's body.
std::vector<ContentCheck::Problem> CheckWorkClips(const DataManager& tables,
                                                  const eng::AnimatorController& figure);
