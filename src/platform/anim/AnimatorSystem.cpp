/*
 * Steps the registered animators once a frame and caches controllers by path. Event handlers may
 * register or unregister animators during a step, so leaving only blanks an entry and the list is
 * compacted after the loop.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    engine.AddSystem(Phase::AfterUpdate, [this] { Step(Time::deltaTime()); });
}

AnimatorSystem& AnimatorSystem::Current() {
    return Engine::Current().Service<AnimatorSystem>();
}

std::shared_ptr<const AnimatorController> AnimatorSystem::LoadController(std::string_view path) {
    auto it = controllers_.find(path);
    if (it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> parsed;
    if (auto text = engine_.resources().LoadFile("", path, {".json"}))
        parsed = AnimatorController::Parse(*text, std::string(path));
    else
        Log::Debug("Animator controller " + std::string(path) + " is missing");
    // A null result is stored too, so a missing or unreadable file is tried and logged once, not
    // for each animator.
    controllers_.emplace(std::string(path), parsed);
    return parsed;
}

void AnimatorSystem::Step(float seconds) {
    // Animators made by an event this step start next frame.
    size_t count = live_.size();
    // Goes by index because a Register during the loop can reallocate the list and would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = live_[i]) Guarded("animator", [&] { a->Advance(seconds); });
    if (holes_ > 0) {
        std::erase(live_, nullptr);
        holes_ = 0;
    }
}

void AnimatorSystem::Register(Animator* animator) {
    live_.push_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    auto it = std::find(live_.begin(), live_.end(), animator);
    // A repeated call finds nothing and leaves holes_ equal to the number of blanks, which
    // liveCount relies on.
    if (it == live_.end()) return;
    *it = nullptr;
    ++holes_;
}

}  // namespace eng
