/*
 * Runs one controller's state machine against a clock of seconds played in the current state.
 * Advance moves the clock, fires the events in the stretch just covered and then takes at most one
 * transition; Play and transitions both go through Enter, which resets the clock and bumps the
 * generation. Event handlers can call back into this object in mid-loop, so the event code
 * compares generations before it goes on. Parameter values live here, not in the shared read-only
 * controller.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Animator)

namespace eng {
namespace {

// A frame far longer than a tiny looping clip still ends: passes beyond this are skipped.
constexpr int64_t kMaxPassesPerFrame = 1000;

}  // namespace

Animator::~Animator() {
    if (system_) system_->Unregister(this);
}

void Animator::OnActivated() {
    // A set system_ means already registered; a second entry in the system's list would advance
    // this animator twice a frame.
    if (system_) return;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    system_ = &engine->Service<AnimatorSystem>();
    system_->Register(this);
    EnsureController();
}

void Animator::OnDeactivated() {
    if (system_) system_->Unregister(this);
    // FireEvent also takes the null as a sign to stop. State and played time are kept, so
    // reactivation with the same path carries on where it left off.
    system_ = nullptr;
}

void Animator::EnsureController() {
    // The path is a public field, so one assigned directly is picked up here on the next Advance
    // or Play. A failed load counts as tried and is not repeated every frame.
    if (loadTried_ && loadedPath_ == controller) return;
    SetController(controller);
}

void Animator::SetController(std::string path) {
    controller = std::move(path);
    loadedPath_ = controller;
    loadTried_ = true;
    controller_ = nullptr;
    state_ = -1;
    if (controller.empty()) return;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    controller_ = engine->Service<AnimatorSystem>().LoadController(controller);
    if (!controller_) return;
    // Values already present win: a parameter set to 3 before loading stays 3 even if the
    // controller starts it at 0. Parameters of an earlier controller survive a switch too.
    for (auto& p : controller_->parameters())
        if (!Find(p.name)) parameters_.push_back(Parameter{p.name, p.type, p.value});
    if (controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0);
}

// --- parameters

Animator::Parameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    return const_cast<Animator*>(this)->Find(name);
}

void Animator::Set(std::string_view name, AnimatorParameterType type, float value) {
    if (Parameter* p = Find(name)) {
        // The type stays as first recorded, so SetTrigger on a parameter declared bool stores a 1
        // that no transition clears.
        p->value = value;
        return;
    }
    // A parameter the controller does not declare is kept all the same, so code that sets it
    // before its controller arrives loses nothing.
    parameters_.push_back(Parameter{std::string(name), type, value});
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, AnimatorParameterType::Float, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, AnimatorParameterType::Int, float(value));
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, AnimatorParameterType::Trigger, 0.0f);
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    return int(std::lround(GetFloat(name)));
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.0f;
}

// --- states

bool Animator::Play(std::string_view state, float normalizedTime) {
    EnsureController();
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Debug("Animator on " + (object() ? object()->name() : std::string("?")) +
                   " has no state " + std::string(state));
        return false;
    }
    Enter(index, normalizedTime);
    return true;
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    played_ = double(std::max(0.0f, normalizedTime)) * controller_->states()[size_t(state)].length;
    includeStart_ = true;
    ++generation_;
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->states()[size_t(state_)].name;
}

float Animator::normalizedTime() const {
    return controller_ && state_ >= 0 ? float(PlayedShare()) : 0.0f;
}

// Kept in double, the clock the events are due on: rounded to float, a clip a hair short of its
// end reads as ended, and an exit time would leave before the end event fired.
double Animator::PlayedShare() const {
    double length = controller_->states()[size_t(state_)].length;
    // A clip of length 0 counts as finished, so an exit time of up to 1 passes at once.
    return length > 0 ? played_ / length : 1.0;
}

void Animator::Advance(float seconds) {
    EnsureController();
    if (!controller_ || state_ < 0) return;
    const auto& state = controller_->states()[size_t(state_)];
    uint64_t generation = generation_;
    double from = played_;
    double to = from + double(std::max(0.0f, seconds * state.speed));
    // Stored before the events fire, or it would overwrite the clock of a state that an event
    // enters. It is also stored uncut: with length 0.5, from 0.4 and a step of 0.3 it becomes 0.7
    // while events fire only up to 0.5, and the next frame's window is empty.
    played_ = to;
    // A clip that does not loop holds at its end: nothing past it fires.
    if (!state.loop) to = std::min(to, std::max(from, double(state.length)));
    FireEvents(from, to);
    includeStart_ = false;
    if (generation != generation_) return;  // an event switched the state
    TakeTransition();
}

void Animator::FireEvents(double from, double to) {
    const auto& state = controller_->states()[size_t(state_)];
    uint64_t generation = generation_;
    // The window excludes its start and includes its end, so an event exactly on a frame boundary
    // fires in the earlier frame only. includeStart_ adds the start itself.
    auto due = [&](double at) { return (at > from || (includeStart_ && at >= from)) && at <= to; };
    if (state.length <= 0 || !state.loop) {
        for (auto& e : state.events)
            if (due(e.time) && !FireEvent(e, generation)) return;
        return;
    }
    double length = state.length;
    // With length 1, from 0.9 and to 2.1, passes 0 to 2 are checked: an event at 0.5 falls at 0.5,
    // 1.5 and 2.5 and fires once, while one at 1 falls at 1, 2 and 3 and fires twice.
    int64_t first = int64_t(std::floor(from / length));
    int64_t last = std::min(int64_t(std::floor(to / length)), first + kMaxPassesPerFrame);
    for (int64_t pass = first; pass <= last; ++pass)
        for (auto& e : state.events)
            if (due(double(pass) * length + e.time) && !FireEvent(e, generation)) return;
}

// False when the event changed the state, so the old clip's later events stay silent.
bool Animator::FireEvent(const AnimatorController::Event& event, uint64_t generation) {
    if (!object()->SendMessage(event.function, event.arg))
        Log::Debug("Animation event " + event.function + " on " + object()->name() +
                   " has no receiver");
    return generation == generation_ && system_ != nullptr;
}

bool Animator::TakeTransition() {
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : controller_->transitions()) {
            bool any = t.from == AnimatorController::kAnyState;
            // Pass 0 tries the "any" transitions, pass 1 those of the current state. Without the
            // test on t.to, an "any" transition whose condition stays true would restart its own
            // state every frame.
            if (pass == 0 ? (!any || t.to == state_) : t.from != state_) continue;
            if (!Holds(t)) continue;
            // Only the transition taken uses up its triggers; those of rejected ones stay set.
            for (auto& c : t.conditions)
                if (Parameter* p = Find(c.parameter);
                    p && p->type == AnimatorParameterType::Trigger)
                    p->value = 0;
            Enter(t.to, 0);
            return true;
        }
    return false;
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    // The share counts passes, so on a looping clip an exit time of 0.5 still holds at 1.2.
    if (t.exitTime >= 0 && PlayedShare() < t.exitTime) return false;
    for (auto& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    float v = GetFloat(c.parameter);
    switch (c.mode) {
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEquals:
            return v != c.threshold;
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
    }
    return false;
}

}  // namespace eng
