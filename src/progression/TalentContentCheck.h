#pragma once
// The references of talents and study: a talent row for every item type 0 to 11 with its name
// and icon, the nineteen level rows with their amounts in order, requirement rows whose ids no
// level row takes and which name a talent, every study point on a talent, the panels' texts and
// templates.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckTalents(const DataManager& tables,
                                                const eng::Resources& assets);
