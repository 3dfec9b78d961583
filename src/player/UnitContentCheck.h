#pragma once
// What the walking units of the building game need: every figure's object row has its
// attribute row, an ability row at its position whose columns name relation rows, a template
// with a collider for the other units' probes and an animator with every parameter the units
// play and the clip events that strike and wake them, and a payout of the resource kinds only.

#include <vector>

#include "shell/ContentCheck.h"

namespace eng {
class Resources;
}

std::vector<ContentCheck::Problem> CheckUnits(const DataManager& tables, eng::Resources& assets);
