#pragma once
// The tap targets' content: each build step of a tap kind gives its target parameters that the
// kind can use (an item, four tools, a capsule band), its slot keeps that kind and those
// parameters for all its steps, so a restart gives the same target back, and the texts the taps
// show exist; the capsule table holds the four bands of ten rows of items.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckTapTargets(const DataManager& tables);
