/*
 * Picks a visitor from the state of one rebuild slot, places it in the home at start, and has the
 * greeter speak.
 */
#include "guests/JaoDou.h"

#include <glm/glm.hpp>

#include "guests/GuestParts.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

ENG_REGISTER(JaoDou)

int JaoDou::ChooseVisitor() {
    const ::Data* slot = GuestParts::Slot();
    const ::Completed* record = slot ? Rows::FindById(slot->completed, kSlot) : nullptr;
    // A missing save slot or record counts as the usual case.
    if (!record || record->Npcid != kSlotModel) return kUsualVisitor;
    // The upper bound is exclusive: the roll is 1 to 4, and only 1 gives kRareVisitor.
    return GuestParts::ReseededRange(1, 5) == 1 ? kRareVisitor : kOtherVisitor;
}

void JaoDou::Start() {
    const UiManager* hub = UiManager::_Instance.get();
    if (hub)
        Tools::GenerateTWO(kVisitorMap, ChooseVisitor(), glm::vec3(21, 2, 35), 0, 90, 0,
                           hub->WeaponRig, hub->WeaponLeft, hub->BackObj, 0);
    Tools::HinSpeakPanel(gameObject(), kLine);
}
