#pragma once
// The physics of one engine: the live colliders, their trigger contacts and the queries.
//
// Trigger contacts: each fixed step (after FixedUpdate) every pair that touches, where at least
// one side is a trigger and at least one side moves with a Rigidbody (and the two are not on the
// same body), gets OnTriggerEnter the first step, OnTriggerStay each later step and
// OnTriggerExit the step it parts. The scripts of both objects hear it (and the object of each
// side's body, when the body sits on an ancestor), each with the other side's collider; only
// enabled scripts on active objects are told. A collider that is disabled, deactivated or
// destroyed ends its contacts at once with OnTriggerExit while both sides still exist.
//
// Queries see the colliders where they stood at the last sync: every fixed step, and the first
// query after each phase of the frame. A script that moves things and queries in the same
// callback calls SyncTransforms() first. A cast that starts inside a collider reports it at
// distance 0 with the normal against the cast. Triggers are hit unless the query says Ignore.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SpatialGrid.h"
#include "platform/physics/WorldShape.h"

namespace eng {

class Collider;
class Engine;
class Rigidbody;

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The current engine's physics.
    static Physics& Current();

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited,
                                      uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimited,
                                       uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere of `radius` swept from `origin` along `direction`; the first collider it meets.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance = kUnlimited,
                                         uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         uint32_t layerMask = LayerMask::kEverything,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                      uint32_t layerMask = LayerMask::kEverything,
                                      QueryTriggers triggers = QueryTriggers::Collide);

    // Takes every collider's place from its transform now.
    void SyncTransforms();
    // One fixed step of trigger contacts (the engine runs it after FixedUpdate).
    void Step();

    size_t colliderCount() const { return colliders_.size(); }
    size_t contactCount() const { return contacts_.size(); }

    // Called by colliders as they go live and stop.
    void Register(Collider* collider);
    void Unregister(Collider* collider, bool endContacts);

private:
    struct Contact {
        Collider* a;
        Collider* b;
        auto operator<=>(const Contact&) const = default;
    };
    enum class Event { Enter, Stay, Exit };

    void EnsureSynced();
    bool Selected(int index, uint32_t layerMask, QueryTriggers triggers) const;
    bool MayTouch(int i, int j) const;
    template <class F>
    void VisitNear(const glm::vec3& lo, const glm::vec3& hi, F&& f);
    std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance, float radius, uint32_t layerMask,
                                 QueryTriggers triggers, bool nearestOnly);
    std::vector<Collider*> Overlap(const WorldShape& probe, uint32_t layerMask,
                                   QueryTriggers triggers);
    std::vector<Contact> FindContacts();
    void Deliver(Event event, Collider* self, Collider* other);
    void DeliverPair(Event event, const Contact& c);

    std::vector<Collider*> colliders_;
    std::vector<WorldShape> shapes_;
    std::vector<Rigidbody*> bodies_;
    glm::vec3 worldMin_{0.0f}, worldMax_{0.0f};
    SpatialGrid grid_;
    bool stale_ = true;
    std::vector<Contact> contacts_;  // sorted
};

}  // namespace eng
