#pragma once
// The companion's content: six trips whose walks end on a way point of the loop and whose loot
// rows give items, a loop of way points that each say a line, the trip panel's texts, a model
// for every look of the tool collection (outfits with the bones the others hang on, vehicles with
// the seat their row names), and in "Main" the companion with its tap target and model and the
// trip signpost.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckCompanionAndTrips(const DataManager& tables,
                                                          eng::Resources& assets);
