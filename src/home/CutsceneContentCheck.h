#pragma once
// The references of the cutscenes: each plot's rows hold every step from the first down to 1,
// their bubbles are texts and their new actors world objects, and the plot's zone is an object
// of "Main".

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckCutscenes(const DataManager& tables,
                                                  eng::Resources& assets);
