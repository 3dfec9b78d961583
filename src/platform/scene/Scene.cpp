/*
 * Owns the root objects, a flat list of live scripts that the update steps walk, and a heap of
 * timed calls. The hooks and methods it calls may add, destroy, schedule or cancel in the middle
 * of a pass, so the steps work on moved-out batches, indices and emptied slots instead of
 * iterators. Destroy only queues; RunDestruction does the work through DestroyNow and then closes
 * the gaps that stopped scripts left in the live list. The update steps pass over scripts that
 * have not started, so RunStarts has to come before them for a new script to take part in the same
 * frame.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/scene/Script.h"

namespace eng {
namespace {

// The standard heap puts its largest element in front, so ordering by "later" brings the earliest
// call there. On equal due times the lower seq goes first: of seq 3 and seq 5, both due at 2.0,
// seq 3 runs first.
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

// Parent before children, in sibling order. The child count is read again on each step, so
// children appended during the visit are reached too.
template <class F>
void VisitTree(Object* o, F&& f) {
    f(o);
    for (size_t i = 0; i < o->childCount(); ++i) VisitTree(o->child(i), f);
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Tear down without hooks: the process or test is ending.
    invokes_.clear();
    // live_ holds raw pointers to scripts the tree owns, so it is emptied before roots_ frees
    // them.
    live_.clear();
    roots_.clear();
}

// ---------------------------------------------------------------- objects

Object* Scene::CreateObject(std::string name, Object* parent) {
    return Add(std::make_unique<Object>(std::move(name)), parent);
}

Object* Scene::Add(std::unique_ptr<Object> object, Object* parent) {
    Object* o = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        o->SetSceneRecursive(this);
        roots_.push_back(std::move(object));
    }
    // Activation comes last, once the object has its place in the tree. A root counts as having an
    // active parent, so only its own flag can keep it inactive.
    o->PropagateActive(parent ? parent->activeInHierarchy() : true);
    return o;
}

Object* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "Canvas/Ts" splits into root "Canvas" and the rest "Ts". If several active roots share
        // the name, the next is tried when one has no active match.
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& r : roots_)
            if (r->activeInHierarchy() && r->name() == rootName)
                if (Object* o = r->Find(nameOrPath.substr(slash + 1)))
                    if (o->activeInHierarchy()) return o;
        return nullptr;
    }
    Object* found = nullptr;
    for (auto& r : roots_) {
        if (found) break;
        // The visit cannot stop early, so the !found test is what keeps the first match in
        // depth-first order.
        VisitTree(r.get(), [&](Object* o) {
            if (!found && o->activeInHierarchy() && o->name() == nameOrPath) found = o;
        });
    }
    return found;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& r : roots_)
        VisitTree(r.get(), [&](Object* o) {
            if (o->activeInHierarchy() && o->tag() == tag) out.push_back(o);
        });
    return out;
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (auto& r : roots_) VisitTree(r.get(), [&](Object*) { ++n; });
    return n;
}

// A child passed here marks its root instead, because ClearForLoad tests roots only.
void Scene::KeepAcrossLoads(Object* object) {
    while (object && object->parent()) object = object->parent();
    if (object && !IsPersistent(object)) persistent_.emplace_back(object);
}

bool Scene::IsPersistent(const Object* object) const {
    return std::any_of(persistent_.begin(), persistent_.end(),
                       [&](const Ref<Object>& p) { return p.get() == object; });
}

// ---------------------------------------------------------------- destruction

void Scene::Destroy(Object* object) {
    // The pending flag keeps an object from being queued twice.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    // Queued as a Ref, so an object that dies earlier, for example along with its ancestor, reads
    // none when its turn comes.
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (component) componentDestroyQueue_.emplace_back(component);
}

void Scene::DestroyImmediate(Object* object) {
    if (object && object->scene() == this) DestroyNow(object);
}

// Order matters: the subtree is deactivated first, then told of its destruction from the top down
// while still attached, and only then detached and freed.
void Scene::DestroyNow(Object* object) {
    object->destroyPending_ = true;
    object->PropagateActive(false);
    VisitTree(object, [](Object* o) {
        for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->OnDestroying();
    });
    auto owned = object->DetachFromParent();
    // `owned` goes out of scope here: the subtree's Refs read none from now on.
}

void Scene::RunDestruction() {
    // Hooks may destroy more objects; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out before any hook runs, so a Destroy from a hook goes into the
        // fresh queue for the next round and leaves this loop's vector alone.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // A component queued twice reads none the second time, since its life was ended the
            // first time.
            if (!c) continue;
            Object* owner = c->object();
            if (c->enabled() && owner->activeInHierarchy()) c->OnDeactivated();
            c->OnDestroying();
            auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(owner->components());
            // Looked up only after both hooks have run, because they may change the list.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                (*it)->EndLife();
                list.erase(it);
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (Object* o = ref.get()) DestroyNow(o);
    }
    CompactLive();
}

void Scene::ClearForLoad() {
    // Collected first, because destroying a root changes roots_ and would upset a loop over it.
    std::vector<Object*> doomed;
    for (auto& r : roots_)
        if (!IsPersistent(r.get())) doomed.push_back(r.get());
    for (Object* o : doomed) DestroyNow(o);
    destroyQueue_.clear();
    CompactLive();
}

// ---------------------------------------------------------------- live scripts

void Scene::RegisterLive(Script* script) {
    if (std::find(live_.begin(), live_.end(), script) == live_.end()) live_.push_back(script);
}

// The slot is emptied, not erased, so that a ForEachLive pass under way keeps its indices. The
// hole is counted until CompactLive removes it.
void Scene::UnregisterLive(Script* script) {
    auto it = std::find(live_.begin(), live_.end(), script);
    if (it != live_.end()) {
        *it = nullptr;
        ++liveHoles_;
    }
}

// With 5 slots and 2 holes this gives 3.
size_t Scene::LiveScriptCount() const {
    return live_.size() - liveHoles_;
}

void Scene::CompactLive() {
    if (liveHoles_ == 0) return;
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    liveHoles_ = 0;
}

void Scene::QueueStart(Script* script) {
    pendingStarts_.emplace_back(script);
}

template <class F>
void Scene::ForEachLive(F&& f) {
    // Scripts that go live during the pass wait for the next one; those that leave are skipped.
    size_t n = live_.size();
    // Goes by index because a script registering during the pass may make live_ reallocate.
    for (size_t i = 0; i < n; ++i)
        if (Script* s = live_[i]) f(s);
}

void Scene::RunStarts() {
    // Scripts queued while a batch starts form the next batch, so they start in this same call.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch)
            if (Script* s = ref.get()) s->RunStart();
    }
}

void Scene::RunFixedUpdate() {
    ForEachLive([](Script* s) {
        if (s->started()) Guarded(s->TypeName().data(), [s] { s->FixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    ForEachLive([](Script* s) {
        if (s->started()) Guarded(s->TypeName().data(), [s] { s->Update(); });
    });
}

void Scene::RunLateUpdate() {
    ForEachLive([](Script* s) {
        if (s->started()) Guarded(s->TypeName().data(), [s] { s->LateUpdate(); });
    });
}

void Scene::RunRoutines(double now) {
    ForEachLive([now](Script* s) {
        if (s->RoutineCount() > 0) s->ResumeRoutines(now);
    });
}

// ---------------------------------------------------------------- timed callbacks

void Scene::ScheduleInvoke(Script* target, std::string_view method, double due, float repeatRate) {
    invokes_.push_back(
        Invocation{due, nextSeq_++, Ref<Script>(target), std::string(method), repeatRate});
    std::push_heap(invokes_.begin(), invokes_.end(), [](auto& a, auto& b) { return Later(a, b); });
}

void Scene::CancelInvokes(const Script* target, std::string_view method) {
    auto matches = [&](const Invocation& inv) {
        return inv.target.get() == target && (method.empty() || inv.method == method);
    };
    // The call being run is off the heap, so the search below cannot find it; the flag tells
    // RunInvokes not to put it back.
    if (running_ && matches(*running_)) runningCancelled_ = true;
    auto end = std::remove_if(invokes_.begin(), invokes_.end(), matches);
    if (end == invokes_.end()) return;
    invokes_.erase(end, invokes_.end());
    // Removal breaks the heap order, so it is rebuilt.
    std::make_heap(invokes_.begin(), invokes_.end(), [](auto& a, auto& b) { return Later(a, b); });
}

bool Scene::HasInvoke(const Script* target, std::string_view method) const {
    auto matches = [&](const Invocation& inv) {
        return inv.target.get() == target && (method.empty() || inv.method == method);
    };
    // A repeating call counts as scheduled while it runs, since it will go back on the heap; a
    // one-off call does not.
    if (running_ && !runningCancelled_ && running_->repeatRate > 0 && matches(*running_))
        return true;
    return std::any_of(invokes_.begin(), invokes_.end(), matches);
}

void Scene::RunInvokes(double now) {
    auto later = [](auto& a, auto& b) { return Later(a, b); };
    // A repeating call catches up within one pass: due at 1.0 with a period of 0.5 and now at 2.1,
    // it runs for 1.0, 1.5 and 2.0 and is next due at 2.5.
    while (!invokes_.empty() && invokes_.front().due <= now) {
        std::pop_heap(invokes_.begin(), invokes_.end(), later);
        // Taken off the heap before the call, so the method is free to schedule or cancel.
        Invocation inv = std::move(invokes_.back());
        invokes_.pop_back();
        Script* s = inv.target.get();
        if (!s) continue;
        running_ = &inv;
        runningCancelled_ = false;
        s->CallMethod(inv.method);
        running_ = nullptr;
        // The target is tested again because the method may have destroyed its own script.
        if (inv.repeatRate > 0 && !runningCancelled_ && inv.target) {
            // Carry the overshoot: the next call is due one period after this one was due.
            inv.due += inv.repeatRate;
            // A new seq puts the repeat behind calls already queued for the same time.
            inv.seq = nextSeq_++;
            invokes_.push_back(std::move(inv));
            std::push_heap(invokes_.begin(), invokes_.end(), later);
        }
    }
}

}  // namespace eng
