// The pet spawners of Tools: the pet of the player record, at the scene root beside the companion.

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "player/PetGo.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("pet: no hub in this scene");
    return *UiManager::_Instance;
}

void RemovePet(UiManager& hub) {
    if (hub.Pet) eng::Destroy(hub.Pet.get());
    hub.Pet = nullptr;
}

// The model of the pet in the player record, made at the scene root; nullptr with a debug line
// when the record names no Tool row or the row's model loads nothing.
eng::Object* MakePetModel(int position) {
    const std::vector<::Tool>& tools = DataManager::_Instance->tool;
    if (position < 0 || static_cast<size_t>(position) >= tools.size()) {
        eng::Log::Debug("pet: no tool at position " + std::to_string(position));
        return nullptr;
    }
    const std::string& model = tools[static_cast<size_t>(position)].ZModel;
    eng::Object* pet = model.empty() ? nullptr : eng::Instantiate(model);
    if (!pet) eng::Log::Debug("pet: tool " + std::to_string(position) + " has no model to load");
    return pet;
}

// Places the new pet `offset` from `anchor` in x and z, facing `faced`, following the model.
void StartFollowing(UiManager& hub, eng::Object& pet, const eng::Object& anchor,
                    const eng::Object& faced, float offset) {
    pet.SetPosition(anchor.position() + glm::vec3(offset, 0, offset));
    pet.LookAt(faced.position());
    pet.AddComponent<PetGo>()->Init();
    hub.Pet = &pet;
}

// The companion object and its model (its first child); nullptr with a debug line without them.
eng::Object* Companion(const UiManager& hub) {
    eng::Object* companion = hub.Mnpc.get();
    if (!companion || !companion->child(0)) {
        eng::Log::Debug("pet: no companion to follow");
        return nullptr;
    }
    return companion;
}

}  // namespace

void MakePet() {
    UiManager& hub = Hub();
    const int position = hub.PlayerRecord().Pet;
    if (position == 0) return;
    RemovePet(hub);
    eng::Object* companion = Companion(hub);
    if (!companion) return;
    eng::Object* pet = MakePetModel(position);
    if (!pet) return;
    const eng::Object& model = *companion->child(0);
    StartFollowing(hub, *pet, model, model, kMakePetOffset);
}

void GeneratePet(int) {
    UiManager& hub = Hub();
    RemovePet(hub);
    const int position = hub.PlayerRecord().Pet;
    if (position == 0) return;
    eng::Object* companion = Companion(hub);
    if (!companion) return;
    eng::Object* pet = MakePetModel(position);
    if (!pet) return;
    StartFollowing(hub, *pet, *companion, *companion, kGeneratePetOffset);
}

void PetJudge() {
    UiManager& hub = Hub();
    const int pet = hub.PlayerRecord().Pet;
    if (Rows::FindBy(DataManager::_Instance->pet, &::Pet::Id, pet)) GeneratePet(pet);
}

}  // namespace Tools
