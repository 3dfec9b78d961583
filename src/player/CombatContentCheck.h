#pragma once
// What fights and the player's death show: the projectiles (each with a trigger collider and a
// body, so they notice what they touch), the four hit effects (a particle child, gone on their
// own), the floating number with its text, the death form of "DiePanel" and the body's fall and
// way back in its animator, and the text of a hit that does nothing.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckCombat(const DataManager& tables, eng::Resources& assets);
