#pragma once
// The references of the profile and the offline earnings: the title ranks rise to the last title
// with texts for each, every friend and friendship level has its texts, and every star level a
// build step can set has its earnings rate.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckProfileReferences(const DataManager& tables);
