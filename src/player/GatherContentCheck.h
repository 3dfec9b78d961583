#pragma once
// The gathering content: every resource and fishing spot (world-object kinds 9 and 12) has its
// work rule, a template with a box collider, a use sound and an animator with the bool "Die"
// where its death plays; every rule names real items, a real talent requirement, drop groups
// that exist and a parameter of the player's animator of the kind its work fires; every object
// a drop row throws can be made; every fishing spot's catch names items. Every prey animal (kind
// 8) has the work rule of its carcass and a template with a notice trigger, the carcass's sound,
// its behaviour with hit points and a name, and an animator with the parameters it drives.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckGathering(const DataManager& tables,
                                                  eng::Resources& assets);
