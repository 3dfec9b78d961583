#pragma once
// A data-driven animator controller, read from assets/Animator/<name>.json:
//
//   { "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float"} ],
//     "defaultState": "Shut",
//     "states": [ {"name": "Shut", "length": 1, "loop": true},
//                 {"name": "Opening", "length": 0.5, "speed": 1,
//                  "events": [ {"time": 0.5, "function": "KaiOK"},
//                              {"time": 0.2, "function": "Hit", "arg": "int", "intArg": 3} ]} ],
//     "transitions": [ {"from": "any", "to": "Opening",
//                       "conditions": [ {"parameter": "Open", "mode": "if"} ]},
//                      {"from": "Opening", "to": "Shut", "exitTime": 1} ] }
//
// Parameter types: float, int, bool, trigger (a "value" gives the start value). Condition
// modes: greater, less (float, int), equals, notEquals (int), if, ifNot (bool, trigger). A
// transition with "exitTime" (normalized, 1 = the clip's end) waits for it besides its
// conditions. Clip lengths and event times are in seconds; an event's "arg" is "", "int",
// "float" or "string" with the value in intArg, floatArg or stringArg.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/scene/Method.h"

namespace eng {

struct AnimatorParameterDef {
    std::string name;
    std::string type = "float";
    float value = 0;
    ENG_FIELDS(name, type, value)
};

struct AnimatorEventDef {
    float time = 0;
    std::string function;
    std::string arg;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
    ENG_FIELDS(time, function, arg, intArg, floatArg, stringArg)
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorEventDef> events;
    ENG_FIELDS(name, length, loop, speed, events)
};

struct AnimatorConditionDef {
    std::string parameter;
    std::string mode;
    float threshold = 0;
    ENG_FIELDS(parameter, mode, threshold)
};

struct AnimatorTransitionDef {
    std::string from;  // a state name, or "any"
    std::string to;
    float exitTime = -1;  // below 0: none
    std::vector<AnimatorConditionDef> conditions;
    ENG_FIELDS(from, to, exitTime, conditions)
};

struct AnimatorControllerDef {
    std::vector<AnimatorParameterDef> parameters;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    ENG_FIELDS(parameters, defaultState, states, transitions)
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, If, IfNot };

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Event {
        float time;
        std::string function;
        Arg arg;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
        float speed;
        std::vector<Event> events;  // by time
    };
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // kAnyState or a state index
        int to;
        float exitTime;
        std::vector<Condition> conditions;
    };
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;
    };

    // Parses and checks a controller; entries naming unknown states, types or modes are left
    // out with a debug line. nullptr when the text is not a controller at all.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                           const std::string& path);

    const std::string& path() const { return path_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;

private:
    void Build(const AnimatorControllerDef& def);
    void AddTransition(const AnimatorTransitionDef& t);

    std::string path_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Parameter> parameters_;
    int defaultState_ = -1;
};

}  // namespace eng
