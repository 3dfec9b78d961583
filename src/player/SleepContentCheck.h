#pragma once
// The sleep content: the texts the sleep panel shows by id, the panel's template with every
// widget it finds by path, and every bed (a building of category 13) with its SleepTree, the
// sleeper at the path the bed shows and hides, and an animator with the bool "isSleep". A bed
// without them would let the figure sleep with nobody lying in it.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckSleep(const DataManager& tables, eng::Resources& assets);
