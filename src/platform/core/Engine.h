#pragma once
// The engine: the live scene and the frame that drives it, with the services scripts reach
// (resources, scene loading, clocks, the device). One engine is current at a time; scripts reach
// it through Engine::Current(). Backends (headless, window) call Frame() and draw afterwards.
//
// The frame: frame-start systems (input, pointer routing), fixed steps of 0.02 s accumulated from
// the frame time (each: FixedUpdate, then fixed-step systems such as triggers), Start of new
// scripts, Update, timed callbacks, after-update systems (animation), LateUpdate, routines,
// the scene loader, destruction, then end-of-frame systems.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace eng {

class Device;

// Where engine systems plug into the frame. Within a phase, systems run in the order they were
// added, which is the order the services were first used in; so whatever must come before
// another system has a phase of its own: input is applied first, and work handed to the main
// thread (FrameStart) then sees the taps of the same frame, whichever service came first.
enum class Phase { Input, FrameStart, FixedStep, AfterUpdate, AfterLateUpdate, EndOfFrame };

struct EngineOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;       // empty: the XDG data directory
    bool dev = false;                    // the desktop development environment switch
    uint32_t seed = 0;                   // 0: the game seeds the generator itself
    std::optional<DateTime> clockStart;  // a simulated clock starting then
    int frameRate = 30;
};

class Engine {
public:
    static constexpr float kMaxFrameTime = 0.25f;  // a long stall is not replayed in full

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Scene& scene() { return scene_; }
    Resources& resources() { return resources_; }
    SceneManager& scenes() { return scenes_; }
    Clock& clock() { return clock_; }
    Device& device() { return *device_; }
    const EngineOptions& options() const { return options_; }

    // Frames per second the game asks for (30, 45 or 60; anything else means 30).
    int targetFrameRate() const { return frameRate_; }
    void SetTargetFrameRate(int fps);
    float FrameSeconds() const { return 1.0f / float(frameRate_); }

    // One frame of `seconds` game time.
    void Frame(float seconds);
    // Frames at the target rate.
    void RunFrames(int count);
    void RunSeconds(double seconds);

    // Engine services plug into the frame here. Returns an id for RemoveSystem.
    int AddSystem(Phase phase, std::function<void()> step);
    void RemoveSystem(int id);

    // Engine services made on first use and kept for the engine's life (physics, animators,
    // sound). T is constructed from the engine and may add systems to the frame.
    template <class T>
    T& Service() {
        static const char key = 0;
        for (auto& s : services_)
            if (s.key == &key) return *static_cast<T*>(s.service.get());
        auto made = std::make_shared<T>(*this);
        services_.push_back(ServiceSlot{&key, made});
        return *made;
    }

private:
    void RunPhase(Phase phase);

    EngineOptions options_;
    struct ServiceSlot {
        const void* key;
        std::shared_ptr<void> service;
    };
    // Before the scene: services outlive the components that registered with them.
    std::vector<ServiceSlot> services_;
    Scene scene_;
    Resources resources_;
    SceneManager scenes_;
    Clock clock_;
    std::unique_ptr<Device> device_;
    int frameRate_ = 30;
    double fixedAccumulator_ = 0;
    double fixedTime_ = 0;
    struct System {
        int id;
        Phase phase;
        std::function<void()> step;
    };
    std::vector<System> systems_;
    int nextSystem_ = 1;
    Engine* previous_ = nullptr;
};

// Shortcuts for game code.
inline Scene& CurrentScene() {
    return Engine::Current().scene();
}
void Destroy(Object* object);
void Destroy(Component* component);
void DestroyImmediate(Object* object);
Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);

}  // namespace eng
