#pragma once
// The references of tasks, letters and guest orders: every task names its villagers' texts and
// real items, and its villagers stand somewhere, every dish and suggestion a real item, every order a dish range that exists, and
// the panels' texts are written.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckVillage(const DataManager& tables);
