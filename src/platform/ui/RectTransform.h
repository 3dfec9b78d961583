#pragma once
// Where a widget sits inside its parent's rectangle, in canvas units (see Canvas.h):
// - anchorMin / anchorMax: corners of the anchor area, as fractions of the parent's rectangle
//   ((0, 0) its lower-left, (1, 1) its upper-right);
// - pivot: the point of the widget's own rectangle that anchoredPosition places ((0.5, 0.5) is
//   its centre);
// - anchoredPosition: the pivot's offset from the anchor area's point at the pivot's fraction;
// - sizeDelta: how much larger the widget is than its anchor area (its size when the anchors
//   meet in a point);
// - offsetMin / offsetMax: the lower-left and upper-right corners' offsets from the anchor
//   area's corners. Setting one keeps the other corner where it is.
// "Stretched" is offsets (0, 0) and (0, 0): the widget fills its anchor area.
//
// The object's transform follows the rectangle: its world position is the pivot in screen
// pixels (origin lower-left, y up). Moving the object by code (SetPosition, SetLocalPosition,
// a new parent) moves the pivot there: the next layout takes the new place into
// anchoredPosition; so does a move made before the first layout (a widget placed as soon as it
// is made). Rotation and scale of widgets are not applied to their rectangles.
// An object under a canvas without a RectTransform fills its parent's rectangle.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace eng {

class RectTransform : public Component {
    ENG_COMPONENT(RectTransform, Component)

    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 pivot{0.5f};
    // Templates may also give offsetMin / offsetMax; they are read after the others.
    void VisitFields(FieldVisitor& visitor) override;

    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
    // Fills the anchor area: both offsets and the anchored position zero.
    void Stretch();

    // The widget's rectangle on the screen in pixels (lower-left origin, y up), or the whole
    // screen when the object is on no canvas.
    Rect ScreenRect();
    // The rectangle's size in canvas units.
    glm::vec2 size();

    // The screen rectangle of any object under a canvas (with or without a RectTransform).
    static std::optional<Rect> ScreenRectOf(Object* object);
    // A screen point (pixels, lower-left origin) as a point in the object's own space: canvas
    // units from its pivot (from its position for an object without a RectTransform). None when
    // the object is on no canvas.
    static std::optional<glm::vec2> ScreenPointToLocalPoint(Object* object, glm::vec2 screen);

    void OnAttached() override;

private:
    struct Placed {
        Rect rect;
        float scale;
    };
    static std::optional<Placed> Place(Object* object);
    Rect PlaceIn(const Rect& parent, float scale);
    void TakeMovedTransform(glm::vec2 anchorRef, float scale);

    bool synced_ = false;
    glm::vec3 madeAt_{0.0f};  // the local position the widget was made with
    glm::vec3 lastLocal_{0.0f};
    const Object* lastParent_ = nullptr;
};

}  // namespace eng
