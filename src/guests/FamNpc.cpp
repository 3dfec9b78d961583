/*
 * Reads the member's saved record once at scene start and spawns the villager only if that record
 * exists and its state is 0; any other state means no spawn.
 */
#include "guests/FamNpc.h"

#include "guests/GuestParts.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

ENG_REGISTER(FamNpc)

void FamNpc::Start() {
    const ::Data* slot = GuestParts::Slot();
    const ::MyFamily* record = slot ? Rows::FindById(slot->myfamily, kMember) : nullptr;
    if (!record || record->state != 0) return;
    eng::Log::Debug("family member 5 waits to be recruited");
    const UiManager& hub = *UiManager::_Instance;
    Tools::GenerateTWO(0, kVillager, {51, 2, 13}, 0, 315, 0, hub.WeaponRig, hub.WeaponLeft,
                       hub.BackObj, 0);
}
