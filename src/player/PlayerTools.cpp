/*
 * Finds work rows by their own Id or by their NpcId and takes energy from the player's record; the
 * lookups need DataManager to exist, while the deduction tolerates a missing hub.
 */
#include "player/PlayerTools.h"

#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {

const ::Toil* PlayerToil(int id) {
    return Rows::FindBy(DataManager::_Instance->toil, &::Toil::Id, id);
}

const ::Toil* PlayerToolsInteraction(int npcId) {
    return Rows::FindBy(DataManager::_Instance->toil, &::Toil::NpcId, npcId);
}

void PlayerDeductEp(int cost) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    ::Archive& record = hub->PlayerRecord();
    if (record.PlayerPower >= cost) record.PlayerPower -= cost;
}

}  // namespace Tools
