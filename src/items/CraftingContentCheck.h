#pragma once
// The references of crafting: four tabs of twenty recipes, each making an item of the band the
// order bubbles open its tab for, with one to four ingredients that exist in amounts above 0 and
// an energy cost; the refusals' texts and the panels' templates.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckCrafting(const DataManager& tables,
                                                 const eng::Resources& assets);
