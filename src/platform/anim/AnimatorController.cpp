/*
 * Turns controller JSON into a checked table that animators share read-only. Parse reads the text
 * into plain definitions, and Build converts them in a fixed order: states come before the default
 * state and the transitions, because both are resolved from names to indices into the state list.
 * A faulty parameter or transition is dropped with a log line, and the rest of the controller
 * still loads.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace eng {
namespace {

std::optional<AnimatorParameterType> ParameterType(std::string_view t) {
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(std::string_view m) {
    if (m == "greater") return AnimatorConditionMode::Greater;
    if (m == "less") return AnimatorConditionMode::Less;
    if (m == "equals") return AnimatorConditionMode::Equals;
    if (m == "notEquals") return AnimatorConditionMode::NotEquals;
    if (m == "if") return AnimatorConditionMode::If;
    if (m == "ifNot") return AnimatorConditionMode::IfNot;
    return std::nullopt;
}

// An unknown kind gives an empty argument, the same as no kind at all, and logs nothing.
Arg EventArg(const AnimatorEventDef& e) {
    if (e.arg == "int") return e.intArg;
    if (e.arg == "float") return e.floatArg;
    if (e.arg == "string") return e.stringArg;
    return {};
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& path) {
    AnimatorControllerDef def;
    if (auto r = json::Read(text, def); !r) {
        Log::Debug("Animator controller " + path + " cannot be read: " + r.error);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // Set before Build, whose log lines name the path.
    controller->path_ = path;
    controller->Build(def);
    return controller;
}

void AnimatorController::Build(const AnimatorControllerDef& def) {
    for (auto& p : def.parameters) {
        auto type = ParameterType(p.type);
        if (!type) {
            Log::Debug("Animator controller " + path_ + ": parameter " + p.name +
                       " has an unknown type " + p.type);
            continue;
        }
        parameters_.push_back(Parameter{p.name, *type, p.value});
    }
    for (auto& s : def.states) {
        State state{s.name, std::max(0.0f, s.length), s.loop, s.speed, {}};
        for (auto& e : s.events) state.events.push_back(Event{e.time, e.function, EventArg(e)});
        // Animator fires events in list order, so a file listing 0.5 before 0.2 must be reordered
        // here. The stable sort keeps events of equal time in file order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        states_.push_back(std::move(state));
    }
    defaultState_ = FindState(def.defaultState);
    // A missing or misspelt default falls back to the first state; the index stays -1 only when
    // there are no states.
    if (defaultState_ < 0 && !states_.empty()) defaultState_ = 0;
    for (auto& t : def.transitions) AddTransition(t);
}

void AnimatorController::AddTransition(const AnimatorTransitionDef& t) {
    int from = t.from == "any" ? kAnyState : FindState(t.from);
    int to = FindState(t.to);
    // kAnyState and a failed lookup are both -1, so the name has to be compared again to tell
    // "any" from an unknown state.
    if ((from < 0 && t.from != "any") || to < 0) {
        Log::Debug("Animator controller " + path_ + ": transition " + t.from + " -> " + t.to +
                   " names a state it does not have");
        return;
    }
    Transition transition{from, to, t.exitTime, {}};
    for (auto& c : t.conditions) {
        auto mode = ConditionMode(c.mode);
        if (!mode) {
            Log::Debug("Animator controller " + path_ + ": transition " + t.from + " -> " + t.to +
                       " has an unknown condition " + c.mode);
            // Drops the whole transition: leaving out just the condition would let it fire more
            // readily than the file asks.
            return;
        }
        transition.conditions.push_back(Condition{c.parameter, *mode, c.threshold});
    }
    // File order is kept and acts as priority, since the animator takes the first transition that
    // holds.
    transitions_.push_back(std::move(transition));
}

// With duplicate names the first state wins, and later ones cannot be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

}  // namespace eng
