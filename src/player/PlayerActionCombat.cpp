// The strike's clip events that are not the strike itself: its end, the combo counter, the
// shots and the effects.

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/Trajectory.h"
#include "shell/UiManager.h"

namespace {

constexpr const char* kShot = "Obj/Npc/jian";
constexpr float kBulletReach = 15.5f;
constexpr float kBulletSpeed = 50;
constexpr float kShotLift = 1;
constexpr float kMuzzleAhead = 0.5f;
constexpr float kShotArc = 0.5f;
constexpr int kPlayerShot = 1;

// Looked up at every event, and null when the hub, the figure or its script is absent.
PlayerMoveAi* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
}

void SetCombo(eng::Object& model, int value) {
    if (auto* animator = model.GetComponent<eng::Animator>()) animator->SetInteger("AttNum", value);
}

}  // namespace

void PlayerAction::OutAtt() {
    PlayerMoveAi* figure = Figure();
    // Only the attack state returns to idle; a figure that is crouching or picking keeps its
    // state.
    if (figure && figure->switcher == Switch::Fight_Attack) figure->switcher = Switch::NormalIdle;
}

void PlayerAction::AttUp() {
    if (!Figure()) return;
    // Counts 0, 1, 2, 3, 4 and then wraps to 0, so the fifth event in a row clears the combo.
    attnum = attnum < kMaxCombo ? attnum + 1 : 0;
    SetCombo(*gameObject(), attnum);
}

void PlayerAction::AttOver() {
    if (!Figure()) return;
    attnum = 0;
    SetCombo(*gameObject(), 0);
}

// The unit direction of a shot, taken from the parent, or from the model itself when it has none.
// A zero-length forward falls back to the z axis, which avoids dividing by zero.
glm::vec3 PlayerAction::Ahead() const {
    const eng::Object* root = gameObject()->parent();
    const glm::vec3 forward = (root ? root : gameObject())->forward();
    const float length = glm::length(forward);
    return length > 0 ? forward / length : glm::vec3(0, 0, 1);
}

void PlayerAction::Shoot(const glm::vec3& end, float speed) {
    eng::Object* shot = eng::Instantiate(kShot);
    if (!shot) return;
    const glm::vec3 at = gameObject()->position();
    // With the model at the origin facing z, the shot starts at (0, 1, 0.5).
    shot->SetPosition(at + Ahead() * kMuzzleAhead + glm::vec3(0, kShotLift, 0));
    auto* flight = shot->AddComponent<Trajectory>();
    flight->harm = Attack;
    flight->Pos = end;
    flight->height = kShotArc;
    flight->Type = kPlayerShot;
    // A speed of 0 leaves the value the new Trajectory came with.
    if (speed > 0) flight->speed = speed;
    // Damage, end point, arc, type and speed are all filled in before Init, and the `iskai` flag
    // is raised last.
    flight->Init();
    flight->iskai = true;
}

void PlayerAction::IsBullet() {
    if (!Figure()) return;
    const glm::vec3 at = gameObject()->position();
    // The end is lifted as much as the start, so from the origin facing z the bullet goes from (0,
    // 1, 0.5) to (0, 1, 15.5), 15 units on the level.
    Shoot(at + Ahead() * kBulletReach + glm::vec3(0, kShotLift, 0), kBulletSpeed);
}

void PlayerAction::IsArchery() {
    if (!Figure()) return;
    // The end is at the model's own height, one unit below the start, so the arrow comes down over
    // its flight.
    Shoot(gameObject()->position() + Ahead() * Range, 0);
}

void PlayerAction::Effect(const char* path) {
    eng::Object* figure = UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
    if (!figure) return;
    eng::Object* effect = eng::Instantiate(path, figure);
    if (!effect) return;
    effect->SetPosition(figure->position());
    effect->SetRotation(figure->rotation());
    // Only the first child's particle system is started, and front() needs a child to exist.
    if (effect->children().empty()) return;
    if (auto* particles = effect->children().front()->GetComponent<eng::ParticleSystem>())
        particles->Play();
}
