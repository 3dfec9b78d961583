#pragma once
// The references of travel: destinations name their maps and routes, each scene has one map
// row, stations stand in their destinations' slots, the world map and the circles name maps.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckTravel(const DataManager& tables,
                                               const eng::Resources& assets);
