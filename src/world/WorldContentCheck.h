#pragma once
// The references of the world tables: rebuild slots, placed points, world objects, structures
// and models point inside their tables, and the templates the home's first state needs exist.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

// Whether world object `npc` (a list position) has a body template; false for a position outside
// the tables.
bool WorldObjectHasTemplate(const DataManager& t, const eng::Resources& assets, int npc);

std::vector<ContentCheck::Problem> CheckWorldReferences(const DataManager& tables,
                                                        const eng::Resources& assets);
