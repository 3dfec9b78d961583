/*
 * Owns the life of the current engine and drives its frame. Construction makes the new engine
 * current and resets the shared frame time; destruction hands the current slot back to the engine
 * before it. Frame clamps and scales the given seconds, drains the fixed-step accumulator, then
 * alternates scene passes with system phases. Systems run through Guarded, so one that throws does
 * not stop the frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/scene/Template.h"

namespace eng {
namespace {

Engine* gCurrent = nullptr;

}  // namespace

// Members are built in declaration order: options_ comes first because others read it, and scene_
// and resources_ exist before scenes_ receives them. previous_ reads gCurrent before the body
// replaces it.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      resources_(options_.assetsDir),
      scenes_(scene_, resources_),
      clock_(options_.clockStart ? Clock(*options_.clockStart) : Clock()),
      device_(std::make_unique<Device>(options_.dataDir, options_.dev)),
      previous_(gCurrent) {
    gCurrent = this;
    Time::Mutable() = Time::State{};
    // Seed 0 leaves the shared generator in its present state.
    if (options_.seed != 0) Random::Shared().Seed(options_.seed);
    SetTargetFrameRate(options_.frameRate);
    scenes_.ReadRegistry();
}

Engine::~Engine() {
    // An engine destroyed while a newer one is current leaves the newer one in place.
    if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

Engine* Engine::CurrentOrNull() {
    return gCurrent;
}

void Engine::SetTargetFrameRate(int fps) {
    frameRate_ = (fps == 45 || fps == 60) ? fps : 30;
}

int Engine::AddSystem(Phase phase, std::function<void()> step) {
    systems_.push_back(System{nextSystem_, phase, std::move(step)});
    return nextSystem_++;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunPhase(Phase phase) {
    // A system may add systems while it runs: call a copy, never a reference into the list.
    for (size_t i = 0; i < systems_.size(); ++i) {
        // The list size is read again each round, so a system added to this phase during the pass
        // still runs in it.
        if (systems_[i].phase != phase) continue;
        auto step = systems_[i].step;
        Guarded("engine system", step);
    }
}

void Engine::Frame(float seconds) {
    auto& t = Time::Mutable();
    // Clamping comes before scaling: a one-second stall at scale 2 gives 0.25 * 2 = 0.5 s.
    float dt = std::clamp(seconds, 0.0f, kMaxFrameTime) * t.timeScale;
    RunPhase(Phase::Input);
    RunPhase(Phase::FrameStart);

    // Fixed steps run on fixed time; the frame's time then catches up to the frame's end.
    double frameEnd = t.time + dt;
    fixedAccumulator_ += dt;
    // The small tolerance keeps rounding from delaying a step that is due. A 0.05 s frame runs two
    // steps and carries about 0.01 s over.
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-9) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        fixedTime_ += Time::kFixedDeltaTime;
        t.time = fixedTime_;
        t.deltaTime = Time::kFixedDeltaTime;
        scene_.RunStarts();
        scene_.RunFixedUpdate();
        RunPhase(Phase::FixedStep);
    }
    // The fixed steps overwrote the time and delta, so the frame's own values are put back before
    // Update.
    t.time = frameEnd;
    t.deltaTime = dt;
    // The clock gets scaled time, so a time scale of 0 also holds a simulated clock still.
    clock_.Advance(dt);

    scene_.RunStarts();
    scene_.RunUpdate();
    scene_.RunInvokes(t.time);
    RunPhase(Phase::AfterUpdate);
    scene_.RunLateUpdate();
    RunPhase(Phase::AfterLateUpdate);
    scene_.RunRoutines(t.time);
    scenes_.Step();
    scene_.RunDestruction();
    RunPhase(Phase::EndOfFrame);
    ++t.frameCount;
}

void Engine::RunFrames(int count) {
    // Quit is checked between frames; a frame that has begun is finished.
    for (int i = 0; i < count && !device_->QuitRequested(); ++i) Frame(FrameSeconds());
}

void Engine::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.11 s at 30 fps is 3.3, so 3 frames.
    int frames = int(seconds * frameRate_ + 0.5);
    RunFrames(frames);
}

void Destroy(Object* object) {
    if (object && object->scene()) object->scene()->Destroy(object);
}

void DestroyImmediate(Object* object) {
    if (object && object->scene()) object->scene()->DestroyImmediate(object);
}

void Destroy(Component* component) {
    if (component && component->object() && component->object()->scene())
        component->object()->scene()->Destroy(component);
}

// Throws when no engine is current, and returns null when the template does not load.
Object* Instantiate(std::string_view templatePath, Object* parent) {
    Engine& e = Engine::Current();
    auto t = e.resources().LoadTemplate(templatePath);
    return t ? t->Instantiate(e.scene(), e.resources(), parent) : nullptr;
}

}  // namespace eng
