#pragma once
// Terrains: every heightmap a scene or template names exists and reads as a full square of
// samples, so a surveyed lot never loads without its ground.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckTerrains(const eng::Resources& assets);
