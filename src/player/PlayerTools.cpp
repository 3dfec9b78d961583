#include "player/PlayerTools.h"

#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace Tools {

const ::Toil* PlayerToolsInteraction(int npcId) {
    return Rows::FindBy(DataManager::_Instance->toil, &::Toil::NpcId, npcId);
}

}  // namespace Tools
