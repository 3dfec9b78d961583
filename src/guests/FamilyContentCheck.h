#pragma once
// The references of the friends' and the family's tables: friends standing in the world with a
// question and replies at every level they play, the cart of the last level, recruitable
// villagers and members' bodies, beds and gazebos that build steps put on their sites, routes,
// jobs, markers and the texts the panels show.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckFriendsAndFamily(const DataManager& tables,
                                                         eng::Resources& assets);
