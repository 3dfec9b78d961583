#pragma once
// An animator: parameters (float, int, bool, trigger) and a controller's state machine. Each
// frame after Update it advances the current state's clip by the frame time, calls the clip's
// events that the time passed (by name on its object's scripts, Object::SendMessage), and then
// takes the first transition whose conditions hold: "any" transitions first (never to the
// state already playing), then those of the current state. Triggers stay set until a
// transition uses them or ResetTrigger. A transition switches at once (no blending) and the new
// state starts at time 0.
//
// Events: each event fires once per pass of its clip, however long the frame (an event at the
// clip's end fires at every loop's end); an event at time 0 fires when the state starts. A
// non-looping clip fires its events once and then holds at its end.
//
// Template: {"type": "Animator", "controller": "Animator/Door"} loads assets/Animator/Door.json.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"

namespace eng {

class AnimatorSystem;

class Animator : public Component {
    ENG_COMPONENT(Animator, Component)
public:
    std::string controller;  // resource path of the controller
    ENG_FIELDS(controller)

    ~Animator() override;

    // Loads the controller at `path` ("Animator/Door") and enters its default state; an empty
    // or missing path leaves the animator without states (parameters still work).
    void SetController(std::string path);
    bool hasController() const { return controller_ != nullptr; }

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also whether a trigger is set

    // Switches to a state at once, at `normalizedTime` of its clip. False if there is none.
    bool Play(std::string_view state, float normalizedTime = 0);
    // "" without a controller.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return state == currentStateName(); }
    // Time in the state as a share of its clip, counting passes: 2.5 = halfway through the third.
    float normalizedTime() const;

    // One frame of `seconds` (the animator system calls it).
    void Advance(float seconds);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    void Set(std::string_view name, AnimatorParameterType type, float value);
    void Enter(int state, float normalizedTime);
    double PlayedShare() const;  // normalizedTime unrounded; needs a state
    void FireEvents(double from, double to);
    bool FireEvent(const AnimatorController::Event& event, uint64_t generation);
    bool TakeTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    bool Holds(const AnimatorController::Condition& c) const;
    void EnsureController();

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedPath_;
    bool loadTried_ = false;
    std::vector<Parameter> parameters_;
    int state_ = -1;
    double played_ = 0;          // seconds of clip played in this state, across passes
    bool includeStart_ = false;  // the next advance fires events at the very start time
    uint64_t generation_ = 0;    // bumps on every state change
    AnimatorSystem* system_ = nullptr;
};

}  // namespace eng
