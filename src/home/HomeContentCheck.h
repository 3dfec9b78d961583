#pragma once
// The references of the build chain: each of the 168 build steps names a slot of the right kind,
// a model that can be made, its recipes or tools, its name, its star level and, where the step
// is confirmed first, a picture; the first step is within a new game's coins.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckBuildSteps(const DataManager& tables,
                                                   const eng::Resources& assets);
