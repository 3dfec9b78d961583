#pragma once
// The live object tree and everything that runs on it: the lists of live scripts, their timed
// callbacks by name, and deferred destruction. The engine's frame calls the Run* steps in order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace eng {

class Script;
class Template;

class Scene {
public:
    Scene();
    ~Scene();

    // --- objects
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Takes ownership; the object (and its tree) goes live under `parent` or as a root.
    Object* Add(std::unique_ptr<Object> object, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    // An active object by name, or by path from a root ("Canvas/Ts"). nullptr if none.
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        for (auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            auto more = r->GetComponentsInChildren<T>();
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
    size_t ObjectCount() const;

    // Destroyed at the end of the frame (RunDestruction).
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Destroyed now, with its hooks: its Refs read none when this returns.
    void DestroyImmediate(Object* object);
    // Objects marked persistent survive ClearForLoad (scene changes). Only roots can be marked.
    void KeepAcrossLoads(Object* object);
    bool IsPersistent(const Object* object) const;
    // Destroys every root that is not persistent, now (with their hooks).
    void ClearForLoad();

    // --- timed callbacks
    void ScheduleInvoke(Script* target, std::string_view method, double due, float repeatRate);
    void CancelInvokes(const Script* target, std::string_view method);  // empty = all methods
    bool HasInvoke(const Script* target, std::string_view method) const;

    // --- frame steps
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunInvokes(double now);
    void RunLateUpdate();
    void RunRoutines(double now);
    void RunDestruction();

    // Called by scripts as they go live and stop.
    void RegisterLive(Script* script);
    void UnregisterLive(Script* script);
    void QueueStart(Script* script);
    size_t LiveScriptCount() const;

private:
    struct Invocation {
        double due;
        uint64_t seq;
        Ref<Script> target;
        std::string method;
        float repeatRate;
    };
    template <class F>
    void ForEachLive(F&& f);
    void DestroyNow(Object* object);
    void CompactLive();

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Object>> persistent_;
    std::vector<Script*> live_;  // nullptr where a script left mid-frame
    size_t liveHoles_ = 0;
    std::vector<Ref<Script>> pendingStarts_;
    std::vector<Invocation> invokes_;  // min-heap on (due, seq)
    const Invocation* running_ = nullptr;
    bool runningCancelled_ = false;
    uint64_t nextSeq_ = 0;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;

    friend class Object;
};

}  // namespace eng
