/*
 * Keeps the list of active colliders, answers ray, sphere and overlap queries against them, and
 * reports trigger contacts to scripts. World shapes, bodies and a grid are cached by position in
 * that list, and stale_ makes the next query rebuild them. A fixed step rebuilds the cache, finds
 * the touching pairs, compares them with the pairs of the step before and then delivers enter,
 * stay and exit. Callbacks may switch colliders off, so the new pairs are stored before the first
 * one runs.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Script.h"

namespace eng {

Physics::Physics(Engine& engine) {
    engine.AddSystem(Phase::FixedStep, [this] { Step(); });
    // Scripts move things in every phase: the next query takes the places afresh.
    for (Phase p :
         {Phase::FrameStart, Phase::AfterUpdate, Phase::AfterLateUpdate, Phase::EndOfFrame})
        engine.AddSystem(p, [this] { stale_ = true; });
}

Physics& Physics::Current() {
    return Engine::Current().Service<Physics>();
}

// --- colliders

void Physics::Register(Collider* collider) {
    collider->physics_ = this;
    // The slot lets Unregister find the collider without searching the list.
    collider->slot_ = int(colliders_.size());
    colliders_.push_back(collider);
    stale_ = true;
}

void Physics::Unregister(Collider* collider, bool endContacts) {
    int slot = collider->slot_;
    if (slot >= 0 && size_t(slot) < colliders_.size() && colliders_[size_t(slot)] == collider) {
        // The last collider fills the gap, so list order is not kept: removing A from A, B, C
        // leaves C, B with C at slot 0. If the collider is itself last, it is assigned to itself
        // and its slot is cleared below.
        colliders_[size_t(slot)] = colliders_.back();
        colliders_[size_t(slot)]->slot_ = slot;
        colliders_.pop_back();
    }
    collider->physics_ = nullptr;
    collider->slot_ = -1;
    // The cached shapes and bodies are indexed by list position, which has just changed.
    stale_ = true;

    // The pairs leave contacts_ before any Exit goes out, so a callback that unregisters another
    // collider cannot disturb the erasing, and the next step does not report the same exits again.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        bool mine = c.a == collider || c.b == collider;
        if (mine) ended.push_back(c);
        return mine;
    });
    if (!endContacts) return;
    for (const Contact& c : ended) {
        // Called directly because DeliverPair would skip this collider, which is no longer live.
        Deliver(Event::Exit, c.a, c.b);
        Deliver(Event::Exit, c.b, c.a);
    }
}

// Rebuilds all that is derived from transforms: shapes and bodies at their collider's index, the
// bounds around every shape, and the grid. With no colliders the bounds keep their old values, so
// Cast returns before using them.
void Physics::SyncTransforms() {
    shapes_.resize(colliders_.size());
    bodies_.resize(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        shapes_[i] = colliders_[i]->ComputeWorldShape();
        bodies_[i] = colliders_[i]->attachedRigidbody();
        worldMin_ = i == 0 ? shapes_[i].min : glm::min(worldMin_, shapes_[i].min);
        worldMax_ = i == 0 ? shapes_[i].max : glm::max(worldMax_, shapes_[i].max);
    }
    grid_.Build(shapes_);
    stale_ = false;
}

void Physics::EnsureSynced() {
    if (stale_) SyncTransforms();
}

// The trigger flag and layer are read from the collider and object, not the cache, so a change to
// either counts without a rebuild.
bool Physics::Selected(int index, uint32_t layerMask, QueryTriggers triggers) const {
    const Collider* c = colliders_[size_t(index)];
    if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
    return LayerMask::Contains(layerMask, c->object()->layer());
}

// Only x and z reach the grid, so candidates may lie at any height and callers must make the exact
// test themselves.
template <class F>
void Physics::VisitNear(const glm::vec3& lo, const glm::vec3& hi, F&& f) {
    grid_.Visit({lo.x, lo.z}, {hi.x, hi.z}, std::forward<F>(f));
}

// --- queries

std::vector<RaycastHit> Physics::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance, float radius, uint32_t layerMask,
                                      QueryTriggers triggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    // A near-zero direction cannot be normalized. The negated comparison rejects a NaN distance as
    // well as a negative one.
    if (glm::dot(direction, direction) < 1e-12f || !(maxDistance >= 0)) return hits;
    EnsureSynced();
    if (colliders_.empty()) return hits;
    glm::vec3 dir = glm::normalize(direction);
    // Past the bounds of everything there is nothing to meet: clip unlimited casts there.
    glm::vec3 span = worldMax_ - worldMin_;
    // The distance to one corner plus the full diagonal covers every point of the bounds. An
    // origin 5 from worldMin_ with a diagonal of 10 and radius 1 gives 16, so an infinite
    // maxDistance becomes 16 and the end point stays finite.
    float reach = glm::length(origin - worldMin_) + glm::length(span) + radius;
    float length = std::min(maxDistance, reach);
    glm::vec3 end = origin + dir * length;
    glm::vec3 lo = glm::min(origin, end) - glm::vec3(radius);
    glm::vec3 hi = glm::max(origin, end) + glm::vec3(radius);
    VisitNear(lo, hi, [&](int i) {
        if (!Selected(i, layerMask, triggers)) return;
        // In nearest-only mode the best hit so far becomes the limit: after a hit at 4, later
        // shapes are cast only as far as 4, so a new hit can simply replace the old one.
        float limit = nearestOnly && !hits.empty() ? hits.front().distance : length;
        auto contact = shapes_[size_t(i)].Cast(origin, dir, limit, radius);
        if (!contact) return;
        Collider* c = colliders_[size_t(i)];
        RaycastHit hit{c, c->object(), contact->point, contact->normal, contact->distance};
        if (nearestOnly)
            hits.assign(1, hit);
        else
            hits.push_back(hit);
    });
    // The grid visits candidates by place, not by distance along the ray.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
    auto hits = Cast(origin, direction, maxDistance, 0, layerMask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
    return Cast(origin, direction, maxDistance, 0, layerMask, triggers, false);
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              uint32_t layerMask, QueryTriggers triggers) {
    // A negative radius counts as 0, which makes this a plain ray cast.
    auto hits =
        Cast(origin, direction, maxDistance, std::max(0.0f, radius), layerMask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// The probe's bounds pick the candidates and Overlaps decides; the result is not sorted by
// distance.
std::vector<Collider*> Physics::Overlap(const WorldShape& probe, uint32_t layerMask,
                                        QueryTriggers triggers) {
    std::vector<Collider*> found;
    EnsureSynced();
    VisitNear(probe.min, probe.max, [&](int i) {
        if (Selected(i, layerMask, triggers) && Overlaps(probe, shapes_[size_t(i)]))
            found.push_back(colliders_[size_t(i)]);
    });
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              uint32_t layerMask, QueryTriggers triggers) {
    return Overlap(WorldShape::Point(center, std::max(0.0f, radius)), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, uint32_t layerMask,
                                           QueryTriggers triggers) {
    return Overlap(WorldShape::Box(center, glm::mat3_cast(rotation), halfExtents), layerMask,
                   triggers);
}

// --- trigger contacts

bool Physics::MayTouch(int i, int j) const {
    const Collider* a = colliders_[size_t(i)];
    const Collider* b = colliders_[size_t(j)];
    if (a->object() == b->object()) return false;
    Rigidbody* ra = bodies_[size_t(i)];
    Rigidbody* rb = bodies_[size_t(j)];
    // At least one side needs a Rigidbody, so two bodiless colliders never report a contact.
    if (!ra && !rb) return false;
    return ra != rb;  // parts of one body never touch each other
}

std::vector<Physics::Contact> Physics::FindContacts() {
    std::vector<Contact> found;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        // Pairs are looked for from the trigger's side only, so two solid colliders never form a
        // contact.
        if (!colliders_[i]->isTrigger) continue;
        const WorldShape& s = shapes_[i];
        VisitNear(s.min, s.max, [&](int j) {
            size_t k = size_t(j);
            // Triggers 2 and 5 find each other twice, and the pair is kept only when i is 2. A
            // solid collider never starts a search, so trigger 5 keeps its pair with solid 2.
            if (k == i || (colliders_[k]->isTrigger && k < i)) return;  // each pair once
            if (!MayTouch(int(i), j) || !Overlaps(s, shapes_[k])) return;
            Collider* a = colliders_[i];
            Collider* b = colliders_[k];
            // Ordering by address gives a pair the same form in every step, even after removals
            // have changed the slots.
            found.push_back(std::less<>{}(a, b) ? Contact{a, b} : Contact{b, a});
        });
    }
    // Step merges this list with the previous one and relies on both being sorted.
    std::sort(found.begin(), found.end());
    return found;
}

void Physics::Step() {
    SyncTransforms();
    std::vector<Contact> now = FindContacts();
    std::vector<std::pair<Event, Contact>> events;
    auto previous = contacts_.begin();
    // Walks both sorted lists together: with P, Q before and Q, R now, P gets Exit, Q gets Stay
    // and R gets Enter.
    for (const Contact& c : now) {
        while (previous != contacts_.end() && *previous < c)
            events.push_back({Event::Exit, *previous++});
        bool stays = previous != contacts_.end() && *previous == c;
        if (stays) ++previous;
        events.push_back({stays ? Event::Stay : Event::Enter, c});
    }
    for (; previous != contacts_.end(); ++previous) events.push_back({Event::Exit, *previous});
    // Stored before delivery so that an Unregister from a callback ends the current pairs; events
    // is a separate list, so the loop below is not disturbed.
    contacts_ = std::move(now);
    for (auto& [event, contact] : events) DeliverPair(event, contact);
    // Callbacks may have moved objects since the shapes were taken.
    stale_ = true;
}

void Physics::DeliverPair(Event event, const Contact& c) {
    // A callback earlier in this step may have switched a collider off; its contacts ended then.
    if (!c.a->live() || !c.b->live()) return;
    Deliver(event, c.a, c.b);
    // Checked again because the first delivery may have switched either collider off, and
    // Unregister has then already sent Exit to both sides.
    if (c.a->live() && c.b->live()) Deliver(event, c.b, c.a);
}

void Physics::Deliver(Event event, Collider* self, Collider* other) {
    Object* owner = self->object();
    Rigidbody* body = self->attachedRigidbody();
    Object* bodyOwner = body ? body->object() : nullptr;
    // When the body sits on the collider's own object the second entry is null, so its scripts are
    // told once, not twice.
    for (Object* o : {owner, bodyOwner == owner ? nullptr : bodyOwner}) {
        if (!o) continue;
        // Uses an index and reads the size afresh on each pass, since a callback may add
        // components and invalidate iterators.
        for (size_t i = 0; i < o->components().size(); ++i) {
            auto* script = dynamic_cast<Script*>(o->components()[i].get());
            if (!script || !script->isActiveAndEnabled()) continue;
            Guarded("trigger contact", [&] {
                if (event == Event::Enter)
                    script->OnTriggerEnter(other);
                else if (event == Event::Stay)
                    script->OnTriggerStay(other);
                else
                    script->OnTriggerExit(other);
            });
        }
    }
}

}  // namespace eng
