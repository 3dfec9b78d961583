/*
 * Runs the train as a state machine on Type, ticked by FixedUpdate. Init seats a walker and sets
 * Type to 1, and Start fixes the travel points from the pose the train has then. After each door
 * change for stopping or closing, Type is 0 and the tick does nothing: KaiOK must be called to
 * send the walker down and GuanOK to start the departure.
 */
#include "world/MetNpcGo.h"

#include <array>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "world/MetNpc.h"
#include "world/MetNpcL.h"

ENG_REGISTER(MetNpcGo)

namespace {

constexpr std::array<const char*, 6> kWalkerTemplates = {"Obj/World/Ani0001", "Obj/World/Ani0002",
                                                         "Obj/World/Mon0001", "Obj/World/Mon0002",
                                                         "Obj/World/Npc0001", "Obj/World/Npc0002"};

void SetSpeed(eng::Object* o, float value) {
    if (auto* animator = o ? o->GetComponent<eng::Animator>() : nullptr)
        animator->SetFloat("Speed", value);
}

// One step of `self` toward `target` at `speed`; the distance left before the step.
float StepToward(eng::Object& self, const glm::vec3& target, float speed) {
    const glm::vec3 to = target - self.position();
    const float left = glm::length(to);
    // At distance 0 the division would give no valid direction, so the step is skipped.
    if (left > 0)
        self.SetPosition(self.position() + to / left * speed * eng::Time::fixedDeltaTime());
    return left;
}

}  // namespace

void MetNpcGo::Init() {
    rig = GetComponent<eng::Rigidbody>();
    if (rig) rig->freezeRotation = true;
    zuoyi = gameObject()->Find("hang");
    // 1 <= r < 7 picks the walker, in the order the templates are listed.
    const int r = eng::Random::Shared().Range(1, kWalkers + 1);
    eng::Object* walker =
        eng::Instantiate(kWalkerTemplates[size_t(r - 1)], zuoyi ? zuoyi.get() : gameObject());
    if (walker) {
        walker->SetLocalPosition({0, 0, 0});
        walker->SetLocalEulerAngles({0, 0, 0});
        walker->AddComponent<MetNpcL>();
    }
    KeRen = walker;
    Type = 1;
}

void MetNpcGo::Start() {
    eng::Object& self = *gameObject();
    speed = 1;
    // Both points are taken from the starting pose, before the train moves: from z 0 facing +z
    // they lie at z 7 and z 43.
    T = self.position() + self.forward() * kStop;
    P = self.position() + self.forward() * kLeave;
    Pr = self.parent();
    // Init may already have set Type to 1 while T is still the world origin; this flag keeps the
    // train from heading there.
    placed_ = true;
}

void MetNpcGo::FixedUpdate() {
    if (!placed_) return;
    switch (Type) {
        case 1:
            ToSta();
            break;
        case 2:
            NpcDown();
            break;
        case 3:
            ToLev();
            break;
        default:
            break;
    }
}

void MetNpcGo::ToSta() {
    eng::Object& self = *gameObject();
    self.LookAt(T);
    // The distance left serves as the speed, so the train brakes as it nears: 5 units away it
    // moves at 5 units a second. The floor of 1 below keeps it from creeping.
    speed = glm::length(T - self.position());
    if (speed < 0.1f) {
        Type = 0;
        self.SetPosition(T);
        if (rig) rig->freezePosition = rig->freezeRotation = true;
        Doors(1);
        return;
    }
    if (speed < 1) speed = 1;
    StepToward(self, T, speed);
}

void MetNpcGo::KaiOK() {
    InSet();
}

void MetNpcGo::InSet() {
    eng::Object& self = *gameObject();
    NpcR = KeRen ? KeRen->GetComponent<eng::Rigidbody>() : nullptr;
    if (NpcR) NpcR->freezeRotation = true;
    SetSpeed(KeRen.get(), 0.5f);
    Nt = self.position() + self.right() * 2.0f;
    Nt.y = 2;
    speed = 1;
    Type = 2;
}

void MetNpcGo::NpcDown() {
    eng::Object* walker = KeRen.get();
    // Without a walker the doors are closed straight away, so the train is not held up.
    if (!walker) {
        Type = 0;
        Doors(2);
        return;
    }
    // Aiming at the walker's own height turns it without tilting it.
    walker->LookAt({Nt.x, walker->position().y, Nt.z});
    // The distance is the one before the step, so the step has still been taken on arrival;
    // setting the position to Nt below corrects it.
    if (StepToward(*walker, Nt, 1) >= 0.1f) return;
    Type = 0;
    walker->SetPosition(Nt);
    if (NpcR) NpcR->freezePosition = NpcR->freezeRotation = true;
    SetSpeed(walker, 0);
    if (auto* path = walker->GetComponent<MetNpcL>()) path->Init();
    // Detached from the train, so the walker does not travel off with it.
    walker->SetParent(nullptr, true);
    Doors(2);
}

void MetNpcGo::GuanOK() {
    MetL();
}

void MetNpcGo::MetL() {
    KeRen = nullptr;
    Doors(0);
    if (rig) rig->freezeRotation = true;
    speed = 4;
    Type = 3;
}

void MetNpcGo::ToLev() {
    eng::Object& self = *gameObject();
    self.LookAt(P);
    speed += 5 * eng::Time::fixedDeltaTime();
    // From 4 units a second, gaining 5 each second, the 36 units from stop to leave point end at
    // about 19.4. With a tick of 0.02 s that is a step of 0.39, which still lands within the 0.5
    // tolerance.
    if (StepToward(self, P, speed) >= 0.5f) return;
    Type = 0;
    if (auto* owner = Pr ? Pr->GetComponent<MetNpc>() : nullptr) {
        owner->Met = nullptr;
        // Lets the owner's next repeat send a new train.
        owner->isGo = false;
    }
    eng::Destroy(gameObject());
}

void MetNpcGo::Doors(int type) {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetInteger("Type", type);
}
