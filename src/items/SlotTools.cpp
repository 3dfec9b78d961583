// Tools: delete, move, swap, merge and split on the stacks of the pet pack and the open storage
// box, and the pack's members of the same family.

#include "items/SlotTools.h"

#include <vector>

#include "items/PackSlot.h"
#include "items/SlotStacks.h"
#include "platform/core/Log.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/PetGrid.h"

namespace Tools {

using namespace SlotStacks;

namespace {

std::vector<::PetGrid>& PetStacks() {
    return PackSlot::Hub().petGrid;
}

}  // namespace

// --- the pack: one record per item, so a cell's stack is the item's whole count.

void CancelPlayer(int str) {
    if (::AcctonProp* record = PackSlot::Record(PackSlot::Hub(), str - 1)) record->Quantity = 0;
}

void InProp(int, int) {}
void HanWeiPackProp(int, int) {}
void MergeProp(int, int) {}
void ResolutionPlayer(int, int) {}

// --- the pet pack

void CancelPetPlayer(int str) {
    Delete(PetStacks(), str);
}
void InPetProp(int NumA, int NumB) {
    Move(PetStacks(), NumA, NumB);
}
void HanWeiPetProp(int NumA, int NumB) {
    Swap(PetStacks(), NumA, NumB);
}
void MergePetProp(int NumA, int NumB) {
    Merge(PetStacks(), NumA, NumB);
}
void ResolutionPet(int str, int Place) {
    std::vector<::PetGrid>& stacks = PetStacks();
    SplitStack(stacks, InSlot(stacks, str), Place);
}

// --- the open box

::Architecture* OpenBox(int BuildID) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata || !hub->player) return nullptr;
    auto* mover = hub->player->GetComponent<PlayerMoveAi>();
    eng::Object* root = mover && mover->go ? mover->go->parent() : nullptr;
    if (!root) return nullptr;
    const glm::vec3 at = root->position();
    for (::Architecture& a : hub->playerdata->PlayerArchitecture)
        if (a.ID == BuildID && a.x == at.x && a.y == at.y && a.z == at.z) return &a;
    return nullptr;
}

void InBoxProp(int NumA, int NumB, int BuildID) {
    eng::Log::Debug("检索建筑");
    ::Architecture* box = OpenBox(BuildID);
    if (!box) return;
    eng::Log::Debug("找到建筑");
    if (!InSlot(box->prop, NumA + 1)) return;
    eng::Log::Debug("找到物品");
    Move(box->prop, NumA, NumB);
}

void HanWeiBoxProp(int NumA, int NumB, int BuildID) {
    if (::Architecture* box = OpenBox(BuildID)) Swap(box->prop, NumA, NumB);
}

void MergeBoxProp(int NumA, int NumB, int BuildID) {
    if (::Architecture* box = OpenBox(BuildID)) Merge(box->prop, NumA, NumB);
}

// --- boxes by building id

void ResolutionPlayerTwo(int id, int str, int Place) {
    for (::Architecture& a : PackSlot::Hub().PlayerArchitecture) {
        if (a.ID != id) continue;
        for (::AcctonProp& s : a.prop)
            if (s.Id == str) return SplitStack(a.prop, &s, Place);
    }
}

void CancelPlayerTwo(int id, int str) {
    for (::Architecture& a : PackSlot::Hub().PlayerArchitecture)
        if (a.ID == id && InSlot(a.prop, str)) return Delete(a.prop, str);
}

}  // namespace Tools
