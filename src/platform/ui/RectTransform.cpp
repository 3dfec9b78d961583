/*
 * Finds a widget's rectangle by climbing to the canvas, then placing each level inside its
 * parent's rectangle on the way back. Rectangles are not cached: each query recomputes the chain,
 * moves the objects on it to their pivots and may first take a move made by code into
 * anchoredPosition. Rectangles and world positions are in pixels, anchoredPosition and sizeDelta
 * in canvas units; the canvas scale converts between them.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFields.h"

namespace eng {

void RectTransform::VisitFields(FieldVisitor& visitor) {
    VisitVec2(visitor, "anchorMin", anchorMin);
    VisitVec2(visitor, "anchorMax", anchorMax);
    VisitVec2(visitor, "pivot", pivot);
    VisitVec2(visitor, "anchoredPosition", anchoredPosition);
    VisitVec2(visitor, "sizeDelta", sizeDelta);
    // The offsets are derived, not stored, so copies go through the visitor and are applied only
    // if it changed them. Reading hi early is fine because SetOffsetMin keeps the upper corner.
    glm::vec2 lo = offsetMin(), hi = offsetMax();
    VisitVec2(visitor, "offsetMin", lo);
    if (lo != offsetMin()) SetOffsetMin(lo);
    VisitVec2(visitor, "offsetMax", hi);
    if (hi != offsetMax()) SetOffsetMax(hi);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    glm::vec2 hi = offsetMax();
    // With pivot 0.5 and an upper offset of 50, setting the lower one to -30 gives size 80 and
    // position 10.
    sizeDelta = hi - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 lo = offsetMin();
    sizeDelta = offset - lo;
    anchoredPosition = lo + sizeDelta * pivot;
}

void RectTransform::Stretch() {
    sizeDelta = glm::vec2(0.0f);
    anchoredPosition = glm::vec2(0.0f);
}

Rect RectTransform::ScreenRect() {
    auto placed = Place(object());
    return placed ? placed->rect : Rect{0, 0, Screen::width(), Screen::height()};
}

glm::vec2 RectTransform::size() {
    auto placed = Place(object());
    return placed ? placed->rect.size() / placed->scale : sizeDelta;
}

std::optional<Rect> RectTransform::ScreenRectOf(Object* object) {
    auto placed = Place(object);
    if (!placed) return std::nullopt;
    return placed->rect;
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocalPoint(Object* object, glm::vec2 screen) {
    // Place must run before position() is read, because it moves a widget to its current pivot.
    auto placed = Place(object);
    if (!placed || placed->scale <= 0) return std::nullopt;
    return (screen - glm::vec2(object->position())) / placed->scale;
}

std::optional<RectTransform::Placed> RectTransform::Place(Object* object) {
    if (!object) return std::nullopt;
    // The nearest canvas ends the climb; a RectTransform on that same object is not consulted.
    if (auto* canvas = object->GetComponent<Canvas>())
        return Placed{canvas->ScreenRect(), Canvas::ScaleFactor()};
    auto parent = Place(object->parent());
    if (!parent) return std::nullopt;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) return parent;
    return Placed{rt->PlaceIn(parent->rect, parent->scale), parent->scale};
}

Rect RectTransform::PlaceIn(const Rect& parent, float scale) {
    glm::vec2 lo = parent.min() + anchorMin * parent.size();
    glm::vec2 hi = parent.min() + anchorMax * parent.size();
    glm::vec2 anchorRef = lo + (hi - lo) * pivot;
    // Has to come before anchoredPosition is used below, or SetPosition would undo a move made by
    // code.
    TakeMovedTransform(anchorRef, scale);

    // On one axis, with a parent from 0 to 800, anchors and pivot 0.5, scale 2, sizeDelta 100 and
    // anchoredPosition 10: anchorRef is 400, size 200, pivotPoint 420 and corner 320.
    glm::vec2 size = (hi - lo) + sizeDelta * scale;
    glm::vec2 pivotPoint = anchorRef + anchoredPosition * scale;
    glm::vec2 corner = pivotPoint - size * pivot;

    Object* o = object();
    o->SetPosition({pivotPoint.x, pivotPoint.y, o->position().z});
    // Recorded after SetPosition, so the layout's own move is not taken for one made by code next
    // time.
    lastLocal_ = o->localPosition();
    lastParent_ = o->parent();
    synced_ = true;
    return Rect{corner.x, corner.y, size.x, size.y};
}

void RectTransform::OnAttached() {
    madeAt_ = object()->localPosition();
}

// Code that moved the object (or gave it a new parent) since the last layout put the pivot
// where the object now is. Before the first layout only a move counts: a widget made under its
// parent keeps the place its template gives it.
void RectTransform::TakeMovedTransform(glm::vec2 anchorRef, float scale) {
    Object* o = object();
    if (!synced_ ? o->localPosition() == madeAt_
                 : o->localPosition() == lastLocal_ && o->parent() == lastParent_)
        return;
    glm::vec3 world = o->position();
    // Solves PlaceIn's pivotPoint formula for anchoredPosition.
    anchoredPosition = (glm::vec2(world) - anchorRef) / scale;
}

}  // namespace eng

ENG_REGISTER(eng::RectTransform)
