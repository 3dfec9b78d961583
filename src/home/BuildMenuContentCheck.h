#pragma once
// The references of the building menu: every tab and building has its text and picture, each
// building an object row whose structure, model, template and attribute exist, materials of
// items that exist, a group with a quota where it names one, and button sets that exist; the
// menu's texts, panel and row templates and the footprint frame are there.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckBuildMenu(const DataManager& tables,
                                                  const eng::Resources& assets);
