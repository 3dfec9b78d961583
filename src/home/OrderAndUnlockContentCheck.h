#pragma once
// The references of the order bubbles and the unlock steps: each build step's bubble rows lie
// in the drop table and name items the player can find by then; each of the 24 unlock steps
// names its texts, icon, a ruin slot, a model that can be made, a room open by its step, a price
// and a rising step; the tap charge keeps at least one tap and the bubble slots fit the HUD row.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckOrdersAndUnlocks(const DataManager& tables);
