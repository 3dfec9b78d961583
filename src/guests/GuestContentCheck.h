#pragma once
// The references of the inn's tables: rooms and their route ranges, the guest kinds with their
// models and templates, the seats of the rooms that take guests and the texts guests say.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckGuestReferences(const DataManager& tables,
                                                        eng::Resources& assets);
