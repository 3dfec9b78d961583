#include "platform/input/PointerDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {

constexpr int kFinger = 0;

void Tap(Engine& engine, glm::vec2 at) {
    EventSystem::Of(engine);
    Input::PressFinger(kFinger, at);
    engine.RunFrames(1);
    Input::ReleaseFinger(kFinger, at);
    engine.RunFrames(1);
}

bool Answers(Object* hit) {
    return FindPointerHandler(hit, kPointerClick) || FindPointerHandler(hit, kPointerDown) ||
           FindPointerHandler(hit, kPointerUp);
}

}  // namespace

bool PointerDriver::TapObject(Engine& engine, Object* object) {
    auto rect = object ? RectTransform::ScreenRectOf(object) : std::nullopt;
    if (!rect) {
        Log::Debug("tap " + (object ? object->Path() : std::string("?")) + ": not on a canvas");
        return false;
    }
    glm::vec2 at = rect->center();
    Object* hit = EventSystem::Of(engine).RaycastUI(at);
    bool reached = hit && (hit == object || hit->IsChildOf(object));
    bool answers = reached && Answers(hit);
    if (!reached)
        Log::Debug("tap " + object->Path() + ": " +
                   (hit ? "covered by " + hit->Path() : std::string("no widget there")));
    Tap(engine, at);
    return answers;
}

void PointerDriver::Touch(Engine& engine, float x, float y) {
    Tap(engine, {x, y});
}

void PointerDriver::Swipe(Engine& engine, float x1, float y1, float x2, float y2, float seconds) {
    EventSystem::Of(engine);
    glm::vec2 from{x1, y1}, to{x2, y2};
    int frames = std::max(1, int(std::lround(seconds * float(engine.targetFrameRate()))));
    Input::PressFinger(kFinger, from);
    engine.RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        Input::MoveFinger(kFinger, from + (to - from) * (float(i) / float(frames)));
        engine.RunFrames(1);
    }
    Input::ReleaseFinger(kFinger, to);
    engine.RunFrames(1);
}

}  // namespace eng
