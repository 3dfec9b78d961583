// How a walking unit moves on its own: legs of 3 units along the axes, a ground probe that
// sweeps ahead and turns it away from steps and edges, four obstacle probes that steer it round
// what stands beside it, and the dormant states it falls into when boxed in.

#include "player/ObjectControlManager.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ObjectControlManager)

namespace {

constexpr uint32_t kGroundMask = 0x8F00;  // layers 8 to 11 and 15
constexpr uint32_t kObstacleMask = eng::LayerMask::Range(12, 14) | eng::LayerMask::Range(16, 20);
constexpr float kGroundReach = 2.236f;  // the ground probe's length
// The probe starts 1.5 above the object and points 63 degrees down. A flat floor at its feet is
// hit at about 1.68; a hit at 1.118 means a surface about 0.5 above them. The full reach ends
// about 0.5 below, so a deeper drop gives no hit.
constexpr float kGroundNear = 1.118f;   // a ground hit this close is a step, not the floor
constexpr float kProbeOffset = 0.6f;    // the obstacle probes start this far out from the root
constexpr float kProbeHeight = 0.45f;
constexpr float kSame = 0.00001f;  // positions nearer than this count as one
constexpr int kLegsBeforeRest = 5;

int nextOrder = 0;

int counter() {
    return ++nextOrder;
}

// `v` turned about the vertical by `degrees` of yaw.
glm::vec3 Turned(const glm::vec3& v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

}  // namespace

ObjectControlManager* ObjectControlManager::UnitOf(eng::Object* o) {
    // An object waiting to be destroyed counts as absent, so callers need no test of their own.
    return o && !o->destroyPending() ? o->GetComponent<ObjectControlManager>() : nullptr;
}

glm::vec3 ObjectControlManager::MoveTowards(const glm::vec3& from, const glm::vec3& to,
                                            float step) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Returning the end point itself prevents overshoot and lets arrival tests see a distance of
    // exactly 0. It also keeps a zero length out of the division.
    if (length <= step || length == 0) return to;
    return from + d / length * step;
}

float ObjectControlManager::YawOf(const eng::Object& root) {
    const glm::vec3 f = root.forward();
    // 0 faces +z and 90 faces +x, the same measure SetYaw takes.
    return glm::degrees(std::atan2(f.x, f.z));
}

void ObjectControlManager::SetYaw(eng::Object& root, float degrees) {
    // Replaces the whole rotation, so any pitch or roll of the root is lost.
    root.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

ObjectControlManager::ObjectControlManager() : order_(counter()) {}

eng::Object& ObjectControlManager::Root() const {
    eng::Object* self = const_cast<eng::Object*>(gameObject());
    return self->parent() ? *self->parent() : *self;
}

eng::Animator* ObjectControlManager::Anim() const {
    return GetComponent<eng::Animator>();
}

void ObjectControlManager::Stochastic() {
    if (eng::Animator* a = Anim()) a->SetFloat("Speed", 0);
    // isspeed is the permit for one leg: it is spent below and given back on arrival. Without it
    // the call only stops the walk animation.
    if (!isspeed) return;
    struct Leg {
        glm::vec3 way;
        float facing;
    };
    static const Leg kLegs[4] = {
        {{0, 0, 3}, 0}, {{-3, 0, 0}, 270}, {{3, 0, 0}, 90}, {{0, 0, -3}, 180}};
    const Leg& leg = kLegs[eng::Random::Shared().Range(0, 4)];
    eng::Object& root = Root();
    SetYaw(root, leg.facing);
    // The leg is a world offset, and the facing is stored beside it to match: (-3, 0, 0) goes with
    // 270.
    Place = root.position() + leg.way;
    isspeed = false;
    isoj = false;
}

void ObjectControlManager::RanMove_Player(const glm::vec3& Destination) {
    isAttack = false;
    eng::Object& root = Root();
    if (!IsDormant()) {
        // The probe sweeps from 20 degrees left of the facing to 20 degrees right once a second.
        const float sweep = std::fmod(float(eng::Time::time()) * 40.0f, 40.0f);
        const float yaw = YawOf(root) - 20.0f + sweep;
        const float down = glm::radians(63.0f);
        const glm::vec3 dir = Turned({0, -std::sin(down), std::cos(down)}, yaw);
        // Probes before stepping, so a turn is made before the unit walks over an edge.
        hit_walk = eng::Physics::Current().Raycast(gameObject()->position() + glm::vec3(0, 1.5f, 0),
                                                   dir, kGroundReach, kGroundMask);
        if (!hit_walk || hit_walk->distance <= kGroundNear) {
            ++NumberKong;
            // Adding 270 is a quarter turn to the left: a unit facing +z then faces -x.
            SetYaw(root, YawOf(root) + 270);
            // When the caller passes Place itself, Destination refers to it, so the new point
            // already steers the step below.
            Place = root.position() + gameObject()->forward() * WorkRange;
        } else {
            NumberKong = 0;
        }
    }
    // Place is out of date after an approach. The permit is set first because Stochastic refuses
    // without it; Stochastic also clears isoj, so this happens once.
    if (isoj) {
        isspeed = true;
        Stochastic();
        return;
    }
    const glm::vec3 at =
        MoveTowards(root.position(), Destination, WalkSpeed * eng::Time::deltaTime());
    root.SetPosition(at);
    if (eng::Animator* a = Anim()) a->SetFloat("Speed", WalkSpeed);
    if (glm::distance(at, Destination) >= kSame) return;
    isspeed = true;
    // The fifth finished leg ends standing. isspeed stays set, so a later call can take the next
    // leg.
    if (++Number >= kLegsBeforeRest) {
        if (eng::Animator* a = Anim()) a->SetFloat("Speed", 0);
        Number = 0;
        return;
    }
    Stochastic();
}

eng::Object* ObjectControlManager::AutomaticPathfinding(eng::Object* gameObject_fwd,
                                                        eng::Object* gameObject_right,
                                                        eng::Object* gameObject_left,
                                                        eng::Object* gameObject_back,
                                                        bool isDirection) {
    eng::Object& root = Root();
    const float yaw = YawOf(root);
    // Front, right, left and back, turned with the root so that the probes follow its facing.
    const glm::vec3 ways[4] = {Turned({0, 0, kProbeOffset}, yaw), Turned({kProbeOffset, 0, 0}, yaw),
                               Turned({-kProbeOffset, 0, 0}, yaw),
                               Turned({0, 0, -kProbeOffset}, yaw)};
    eng::Object* found[4] = {gameObject_fwd, gameObject_right, gameObject_left, gameObject_back};
    bool* yes[4] = {&fwd_yes, &right_yes, &left_yes, &back_yes};
    // Without a fresh cast the flags of the last one are used together with the objects passed in.
    if (isDirection) {
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 from = root.position() + ways[i] + glm::vec3(0, kProbeHeight, 0);
            // Each cast overwrites `hit`, so after the loop it holds the result of the back probe.
            hit = eng::Physics::Current().Raycast(from, glm::normalize(ways[i]), WorkRange,
                                                  kObstacleMask);
            *yes[i] = hit.has_value();
            if (hit) found[i] = hit->object;
        }
    }
    // The first flagged side with an object wins, in the order front, right, left, back.
    eng::Object* contact = nullptr;
    for (int i = 0; i < 4 && !contact; ++i)
        if (*yes[i]) contact = found[i];
    // With no contact nothing moves here, whereas SteerPast takes the wander step itself; both
    // return nullptr.
    if (!contact || contact->destroyPending()) return nullptr;
    // Kept even when the unit steers past, because BehaviorCut checks whether this contact is
    // busy.
    go = contact;
    eng::Log::Debug(contact->name());
    const ObjectControlManager* other = UnitOf(contact);
    if (other && other->Response && other->switcher != Switcher::BusyState) return contact;
    SteerPast();
    return nullptr;
}

void ObjectControlManager::SteerPast() {
    eng::Object& root = Root();
    // Only a blocked front causes a turn; with the front open the unit walks on past whatever is
    // beside it.
    if (fwd_yes) {
        if (!right_yes) {
            SetYaw(root, YawOf(root) + 90);
        } else if (!left_yes) {
            SetYaw(root, YawOf(root) + 270);
        } else if (!back_yes) {
            SetYaw(root, YawOf(root) + 180);
        } else {
            // All four sides are blocked, so it takes no step and falls dormant.
            return Decrease();
        }
        // A short leg of half a unit along the new facing replaces the blocked destination.
        Place = root.position() + gameObject()->forward() * 0.5f;
    }
    RanMove_Player(Place);
}

void ObjectControlManager::Decrease() {
    if (eng::Animator* a = Anim()) {
        a->SetFloat("Speed", 0);
        a->SetBool("Dormant", true);
    }
    // While dormant, RanMove_Player skips its ground probe.
    switcher = Switcher::Dormant_Coma;
    if (type == 1 || type == 2) iswalk = iskai = false;
}

void ObjectControlManager::DormantWake() {
    if (eng::Animator* a = Anim()) a->SetBool("Dormant", false);
    // Still counts as dormant, so the ground probe stays off until SleepWake sets the unit idle.
    switcher = Switcher::Dormant_Wake;
    NumberKong = 0;
}

void ObjectControlManager::SleepWake() {
    NumberKong = 0;
    switcher = Switcher::NormalIdle;
    if (eng::Animator* a = Anim()) a->SetFloat("Speed", WalkSpeed);
    // Undoes what Decrease switched off for walking units.
    if (type == 1 || type == 2) iswalk = iskai = true;
}
