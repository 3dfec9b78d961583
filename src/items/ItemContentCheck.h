#pragma once
// The references of the item tables: every item has its texts, its icon and a stack limit, its
// drop group and creature exist, the pack stays below 120 items, consumables give no experience,
// the order bubbles' and the trip's rows name raw goods and are opened by nothing, item drops
// name products of held items, and the level table holds levels 1 to 25 in order.

#include <vector>

#include "shell/ContentCheck.h"

std::vector<ContentCheck::Problem> CheckItemReferences(const DataManager& tables);
