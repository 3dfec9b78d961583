#pragma once
// The references of tool enhancement and levels: every tool's name and icon, an Improve row the
// tools can step from at every level 1 to 19, the star icons, the ability names, and each forge
// step's tools and material, which its slot's row must repeat so that the forge opens the same
// block after a restart; the panel templates exist; every weapon, outfit, back ornament and pet
// is the tool of its own position, with a name, an icon and an outfit's template.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckProgression(const DataManager& tables,
                                                    const eng::Resources& assets);
