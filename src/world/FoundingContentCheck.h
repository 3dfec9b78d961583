#pragma once
// The content the map founding and the moving scenery read: every random-map row names a map
// and a world object the founding can find (a position below the footprint table's length) with
// a body template, and the templates the scenery makes exist.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckFounding(const DataManager& tables,
                                                 const eng::Resources& assets);
