#pragma once
// One pointer event as the handlers see it. Screen points are pixels with the origin at the
// lower-left corner of the screen and y up (the same as Input's positions); a renderer that
// draws from the top flips y with Screen::height(). The object pointers are valid for the
// duration of the handler call only.

#include <glm/glm.hpp>

namespace eng {

class Object;

// The pointer hooks a script answers (Script::pointerHandlers()). The event system sends an
// event to the nearest object, from the one under the pointer up its parents, with a script
// that answers it.
enum PointerHandler : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
    kDrop = 1u << 8,
};

struct PointerEvent {
    glm::vec2 position{0.0f};                 // where the pointer is now
    glm::vec2 delta{0.0f};                    // moved since the last event of this pointer
    glm::vec2 pressPosition{0.0f};            // where it went down
    int pointerId = 0;                        // the finger id; the left mouse button is finger 0
    int button = 0;                           // 0 left (and touches), 1 right, 2 middle
    Object* pointerPress = nullptr;           // the object that took the press
    Object* pointerPressRaycast = nullptr;    // the object hit when the pointer went down
    Object* pointerCurrentRaycast = nullptr;  // the object under the pointer now
    Object* pointerDrag = nullptr;            // the object being dragged
    Object* pointerEnter = nullptr;           // the object the pointer is over
    bool dragging = false;
    // A world object's hit (a tap that reached no widget): where the ray met its collider.
    glm::vec3 worldPosition{0.0f};
};

}  // namespace eng
