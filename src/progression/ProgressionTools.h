#pragma once
// Character progression's helpers of Tools: experience and levels.

#include "shell/tables/Level.h"

namespace Tools {

// The first Level row whose Lv is `lv`; nullptr when the table has none.
const ::Level* PlayerLvMaxExp(int lv);

}  // namespace Tools
