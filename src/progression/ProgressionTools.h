#pragma once
// Character progression's helpers of Tools: experience and levels.

#include "shell/tables/Level.h"

namespace Tools {

inline constexpr int kLevelUpText = 92;  // Language id of the level-up banner

// The first Level row whose Lv is `lv`; nullptr when the table has none.
const ::Level* PlayerLvMaxExp(int lv);

// Turns the experience of the player record in play into levels, after a caller has added its
// gain to Archive::Exp: each level takes MaxExp, shows the banner, and takes its Level row's
// experience bound, energy and hit-point maximum (hit points refilled); the attack follows the
// level. At MaxLV the rest of the experience is dropped. Saves, also when nothing was gained;
// a record already at MaxLV changes nothing and is not saved.
void PlayerIncreaseExp();

// The level-up banner "NewsPanel" on the canvas, and the level reported to analytics.
void UpLv();

}  // namespace Tools
