// Tools: a creature's death payout.

#include <string>

#include "items/ItemTools.h"
#include "player/LootTools.h"
#include "progression/ProgressionTools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {
namespace {

constexpr int kExpPrefix = 107;  // Language: the floating text's "Experience "

void PayExperience(int exp) {
    UiManager* hub = UiManager::_Instance.get();
    // This return skips the experience alone; DeathPayout still goes on to the drops.
    if (!hub || !hub->playerdata) return;
    ::Archive& record = hub->PlayerRecord();
    if (exp > 0 && record.LV < record.MaxLV) {
        record.Exp += exp;
        HinExpPanel(StrHin(kExpPrefix) + "+" + std::to_string(exp));
    }
    // Runs even when nothing was added, for example at the level cap.
    PlayerIncreaseExp();
}

}  // namespace

// The two drops are independent: a creature may give both, one or neither, and an id of 0 or less
// turns its part off.
void DeathPayout(int exp, int dropNpc, int dropId, eng::Object& body) {
    PayExperience(exp);
    if (dropNpc > 0) DropAllHop(dropNpc, body);
    if (dropId > 0) OpenDropGroup(dropId, {.logEmpty = false, .refresh = false});
}

}  // namespace Tools
