// The companion figure's model, put together from the Tool rows the player record names by
// position, and the model lookups of the player figure's tables.

#include <string>

#include "guests/TuanGo.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "player/MrNpc.h"
#include "player/PlayerAction.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/SpawnParts.h"

namespace Tools {

namespace {

const glm::vec3 kFacing{0.0f, MrNpc::kHomeYaw, 0.0f};

// A copy of the model at `path`, or nullptr for an empty path or one that loads nothing.
eng::Object* ModelAt(const std::string& path) {
    return path.empty() ? nullptr : eng::Instantiate(path);
}

// The first row with that Id whose model column `model` names something; nullptr for id 0.
template <class Row>
eng::Object* ModelById(const std::vector<Row>& rows, int id, std::string Row::*model) {
    if (id == 0) return nullptr;
    const Row* row = Rows::FindById(rows, id);
    return row ? ModelAt((*row).*model) : nullptr;
}

const ::Tool& ToolAt(int position) {
    return eng::At(DataManager::_Instance->tool, position, "Tool");
}

eng::Object* ToolModel(int position) {
    return ModelAt(ToolAt(position).ZModel);
}

void Animate(eng::Object& body, bool riding) {
    auto* animator = body.GetComponent<eng::Animator>();
    if (!animator) animator = body.AddComponent<eng::Animator>();
    animator->SetController("Animator/Player");
    animator->SetBool("Ride", riding);
}

// A part of the outfit on the body's bone; a part with no bone to hang on is dropped.
void HangPart(eng::Object& body, int position, const std::string& name, const std::string& bone) {
    if (position < 1) return;
    eng::Object* part = ToolModel(position);
    if (!part) return;
    part->SetName(name);
    HangOnBone(body, *part, bone, kFacing);
}

// Out on a trip the companion is a figure to those it passes (the angler starts talking,
// villagers turn to it): a small trigger body tagged "Role" goes with whatever walks. It sits on
// the layer rays pass through, so taps still find what they found before.
constexpr int kIgnoreRays = 2;

void AddPresence(eng::Object& model) {
    eng::Object* presence = model.scene()->CreateObject("Presence", &model);
    presence->SetTag("Role");
    presence->SetLayer(kIgnoreRays);
    presence->SetLocalPosition({0.0f, 0.8f, 0.0f});
    presence->AddComponent<eng::Rigidbody>()->isKinematic = true;
    auto* sphere = presence->AddComponent<eng::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.4f;
}

void AddWalker(eng::Object& model) {
    model.AddComponent<TuanGo>()->SetEnabled(false);
    AddPresence(model);
}

// Where the new model stands: where the old one stood, or at home when there was none.
glm::vec3 TakeOldModel(eng::Object& companion) {
    eng::Object* old = companion.child(0);
    if (!old) return glm::vec3(companion.LocalToWorld() * glm::vec4(MrNpc::kHome, 1.0f));
    const glm::vec3 at = old->position();
    eng::Destroy(old);
    return at;
}

void BuildRiding(UiManager& hub, eng::Object& companion, const ::Archive& r, const glm::vec3& at) {
    const ::Tool& row = ToolAt(r.Car);
    eng::Object* vehicle = ModelAt(row.ZModel);
    if (!vehicle) return;
    vehicle->SetName("Car");
    vehicle->SetTag("Player");
    vehicle->SetParent(&companion, true);
    vehicle->SetPosition(at);
    vehicle->SetEulerAngles(kFacing);
    if (eng::Object* body = ToolModel(r.Clothing)) {
        eng::Object* seat = row.FModel.empty() ? nullptr : vehicle->Find(row.FModel);
        if (!seat) seat = vehicle;  // a vehicle without its seat carries the rider on itself
        body->SetName("Body");
        body->SetTag("Player");
        body->SetParent(seat, true);
        body->SetPosition(seat->position());
        body->SetEulerAngles(kFacing);
        Animate(*body, true);
        body->AddComponent<PlayerAction>();
        HangPart(*body, r.Back, "Back", hub.BackObj);
    }
    AddWalker(*vehicle);
}

void BuildWalking(UiManager& hub, eng::Object& companion, const ::Archive& r, const glm::vec3& at) {
    eng::Object* body = ToolModel(r.Clothing);
    if (!body) return;
    body->SetName("Body");
    body->SetParent(&companion, true);
    body->SetPosition(at);
    body->SetEulerAngles(kFacing);
    Animate(*body, false);
    HangPart(*body, r.Back, "Back", hub.BackObj);
    HangPart(*body, r.Weapon, "WeaponR", hub.WeaponRig);
    AddWalker(*body);
}

}  // namespace

eng::Object* PlayerBody(int str) {
    return ModelById(DataManager::_Instance->suit, str, &::Suit::Model);
}

eng::Object* PlayerBack(int str) {
    return ModelById(DataManager::_Instance->back, str, &::Back::Model);
}

eng::Object* PlayerCar(int str) {
    return ModelById(DataManager::_Instance->car, str, &::Car::Model);
}

eng::Object* PlayerWeapon(int str, int end) {
    if (end == 1) return ModelById(DataManager::_Instance->weapon, str, &::Weapon::ZModel);
    if (end == 2) return ModelById(DataManager::_Instance->weapon, str, &::Weapon::FModel);
    return nullptr;
}

void PlaHZ() {
    UiManager& hub = *UiManager::_Instance;
    const ::Archive& r = hub.PlayerRecord();
    eng::Object* companion = hub.Mnpc.get();
    if (!companion) return;
    if (r.Pet != 0 && hub.Pet) {
        eng::Destroy(hub.Pet.get());
        hub.Pet = nullptr;
    }
    const glm::vec3 at = TakeOldModel(*companion);
    if (r.Car != 0)
        BuildRiding(hub, *companion, r, at);
    else
        BuildWalking(hub, *companion, r, at);
}

}  // namespace Tools
