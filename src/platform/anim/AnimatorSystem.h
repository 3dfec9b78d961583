#pragma once
// The animators of one engine: advances every live animator after Update with the frame time,
// and keeps the parsed controllers by path (a missing one is remembered as missing).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace eng {

class Animator;
class Engine;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    static AnimatorSystem& Current();

    std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
    void Step(float seconds);
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    size_t liveCount() const { return live_.size() - holes_; }

private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::vector<Animator*> live_;  // nullptr where one left mid-step
    size_t holes_ = 0;
};

}  // namespace eng
