/*
 * Turns one work rule into the player's gains: buff, gold and experience go straight into the slot
 * in play, object drops go through the caller's function. A column left at zero skips its part.
 */
#include "player/WorkRule.h"

#include "items/ItemTools.h"
#include "progression/ProgressionTools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/PlayerBuff.h"

namespace {
constexpr int kGoldPrefix = 106;  // Language: the floating text's gold word
constexpr int kExpPrefix = 107;   // Language: the floating text's "Experience "
}  // namespace

void PayWorkRewards(const ::Toil& rule, eng::Object& source,
                    void (*dropObjects)(int group, eng::Object& source)) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    ::Archive& record = hub->PlayerRecord();
    if (rule.BuffId > 0) hub->playerdata->PlayerBuff.push_back(::PlayerBuff{rule.BuffId});
    if (rule.Gold > 0) {
        record.Gold += rule.Gold;
        Tools::HinGoldPanel(Tools::StrHin(kGoldPrefix) + "+" + std::to_string(rule.Gold));
    }
    // At MaxLV experience is neither added nor shown. Below it the points are added before
    // PlayerIncreaseExp, which is given no amount and so has to find them in the record.
    if (rule.Exp > 0 && record.LV < record.MaxLV) {
        record.Exp += rule.Exp;
        Tools::HinExpPanel(Tools::StrHin(kExpPrefix) + "+" + std::to_string(rule.Exp));
        Tools::PlayerIncreaseExp();
    }
    if (rule.DropNpc != 0) dropObjects(rule.DropNpc, source);
    if (rule.DropId != 0) Tools::OpenDropGroup(rule.DropId, {.refresh = false});
}
