#include "platform/input/PointerDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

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

glm::vec3 Middle(const Collider& c) {
    WorldShape shape = c.ComputeWorldShape();
    return (shape.min + shape.max) * 0.5f;
}

// A collider a finger can touch: live and solid (taps pass through trigger volumes).
bool Touchable(const Collider* c) {
    return c && c->live() && !c->isTrigger;
}

// Where a finger touches a world object: the middle of its tap area (the first touchable
// collider on it or below it, else the nearest one holding it), else its position.
glm::vec3 WorldAimOf(Object* object) {
    for (auto* c : object->GetComponentsInChildren<Collider>())
        if (Touchable(c)) return Middle(*c);
    for (Object* o = object->parent(); o; o = o->parent())
        for (const auto& part : o->components())
            if (auto* c = dynamic_cast<const Collider*>(part.get()); Touchable(c))
                return Middle(*c);
    return object->position();
}

// The screen point over a world object seen by the main camera; nullopt (and why) when the
// object is behind the camera, off the screen or there is no camera.
std::optional<glm::vec2> ScreenPointOf(Object* object, std::string& why) {
    Camera* cam = Camera::main();
    if (!cam) {
        why = "no main camera";
        return std::nullopt;
    }
    glm::vec3 p = cam->WorldToScreenPoint(WorldAimOf(object));
    if (p.z <= cam->nearClipPlane || p.x < 0 || p.y < 0 || p.x >= Screen::width() ||
        p.y >= Screen::height()) {
        why = "out of the main camera's view";
        return std::nullopt;
    }
    return glm::vec2(p.x, p.y);
}

bool Reaches(Object* hit, Object* object, bool world) {
    if (!hit) return false;
    if (hit == object || hit->IsChildOf(object)) return true;
    // A world object's tap area may sit on the part that holds it.
    return world && object->IsChildOf(hit);
}

// Where a finger goes to touch the object: a widget's centre, or over a world object's tap
// area; `world` tells which it is.
std::optional<glm::vec2> TouchPointOf(Object* object, bool& world, std::string& why) {
    auto rect = RectTransform::ScreenRectOf(object);
    world = !rect && !object->GetComponentInParent<Canvas>();
    why = "not on a canvas";
    return rect ? std::optional(rect->center()) : world ? ScreenPointOf(object, why) : std::nullopt;
}

}  // namespace

bool PointerDriver::DragObject(Engine& engine, Object* from, Object* to, float seconds) {
    if (!from || !to) return false;
    bool world = false, toWorld = false;
    std::string why, toWhy;
    const std::optional<glm::vec2> a = TouchPointOf(from, world, why);
    const std::optional<glm::vec2> b = TouchPointOf(to, toWorld, toWhy);
    if (!a || !b) {
        Log::Debug("drag " + from->Path() + " to " + to->Path() + ": " + (a ? toWhy : why));
        return false;
    }
    if (!Reaches(EventSystem::Of(engine).PointerTargetAt(*a), from, world)) {
        Log::Debug("drag " + from->Path() + ": covered");
        return false;
    }
    Swipe(engine, a->x, a->y, b->x, b->y, seconds);
    return true;
}

bool PointerDriver::TapObject(Engine& engine, Object* object) {
    if (!object) return false;
    bool world = false;
    std::string why;
    const std::optional<glm::vec2> at = TouchPointOf(object, world, why);
    if (!at) {
        Log::Debug("tap " + object->Path() + ": " + why);
        return false;
    }
    Object* hit = EventSystem::Of(engine).PointerTargetAt(*at);
    bool reached = Reaches(hit, object, world);
    bool answers = reached && Answers(hit);
    if (!reached)
        Log::Debug("tap " + object->Path() + ": " +
                   (hit ? "covered by " + hit->Path() : std::string("nothing there")));
    Tap(engine, *at);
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
