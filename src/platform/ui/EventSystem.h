#pragma once
// Routes the pointer to the canvas and, where no widget is hit, to world objects. One per
// engine (EventSystem::Of(engine) makes it on first use); it runs first in each frame:
// it applies the queued input (Input::BeginFrame) and turns each finger's changes into pointer
// events.
//
// Hit test: the topmost graphic (Image, Text) with raycastTarget on whose rectangle holds the
// point, where later siblings lie above earlier ones and children above their parents, and
// later canvases above earlier ones. A RaycastFilter on the object or an ancestor may refuse
// the point; a ScrollRect clips its content to its viewport. An event goes to the nearest
// object, from the one hit up its parents, with a script that answers it (pointerHandlers()).
//
// A press sends down; moving 10 pixels from the press starts a drag (begin drag, then drag on
// each move) on the nearest drag handler; the release sends up to the press's handler, click
// when the release finds the same click handler as the press did and no drag began, and after
// a drag, drop to the handler under the pointer and then end drag. Enter and exit follow the
// object under the finger while it is down.
//
// Where no widget is hit, the ray from the main camera through the point goes to the world
// (physics ray cast, or the hook a test sets) and the hit collider's object takes down, up and
// click like a widget.

#include <functional>
#include <map>
#include <optional>

#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace eng {

class Engine;
class InputField;
class Object;
struct Ray;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels

    // Lives as long as its engine (an engine service).
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(Engine& engine);
    static EventSystem& Current();

    // The topmost raycast target on any canvas at a screen point, or nullptr.
    Object* RaycastUI(glm::vec2 screenPoint) const;
    // What a press at a screen point reaches: the topmost widget, else the world object the
    // main camera's ray hits; nullptr for nothing.
    Object* PointerTargetAt(glm::vec2 screenPoint) const;
    // Whether the pointer is over a widget: a finger by id, or -1 for the mouse position.
    bool IsPointerOverUI(int pointerId = -1) const;

    // A ray into the world; the object hit and where. Physics by default.
    struct WorldHit {
        Object* object = nullptr;
        glm::vec3 point{0.0f};
    };
    using WorldRaycast = std::function<std::optional<WorldHit>(const Ray&)>;
    void SetWorldRaycast(WorldRaycast raycast) { worldRaycast_ = std::move(raycast); }

    // The input field that takes typed text, if any.
    InputField* focused() const { return focused_.get(); }
    void Focus(InputField* field);

    // One frame's routing (the frame-start system).
    void Process();

private:
    struct Pointer {
        PointerEvent event;
        Ref<Object> press, pressRaycast, clickHandler, upHandler, drag, enter;
        bool eligibleForClick = false;
    };

    Object* HitAt(glm::vec2 point, PointerEvent& event) const;
    void Press(Pointer& p, glm::vec2 at);
    void Move(Pointer& p, glm::vec2 at);
    void Release(Pointer& p, glm::vec2 at, bool canceled);
    void UpdateEnter(Pointer& p, Object* now);
    void FillEvent(Pointer& p) const;
    void RouteWheel();
    void RouteTyping();
    void FocusFromPress(Object* hit);

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    WorldRaycast worldRaycast_;
    Ref<InputField> focused_;
};

// The nearest object, from `object` up its parents, with an enabled script answering `kind`.
Object* FindPointerHandler(Object* object, PointerHandler kind);
// Sends the event to every script of `target` that answers `kind`. False if none did.
bool SendPointerEvent(Object* target, PointerHandler kind, const PointerEvent& event);

}  // namespace eng
