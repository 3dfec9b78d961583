#pragma once
// The references of the player's gear: the wardrobe's, the enhancement's and the repair bench's
// templates and texts, the lock and star icons, every mount the tool of its own position with a
// model that has its seat, every weapon, outfit and back item stepping from level 1 to a top
// level through materials the pack can hold, and the guide step that counts enhancements.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckGearContent(const DataManager& tables,
                                                    eng::Resources& assets);
