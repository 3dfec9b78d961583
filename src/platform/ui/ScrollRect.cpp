/*
 * Scrolls by shifting the content's anchoredPosition and stores no scroll offset: the normalized
 * position is worked out from the current screen rectangles. Dragging and the wheel share
 * MoveContent, which takes a distance in pixels, while SetNormalizedPosition aims for a given
 * place. Both divide by the canvas scale before changing anchoredPosition.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace eng {

RectTransform* ScrollRect::contentRect() const {
    Object* o = content.empty() ? nullptr : object()->Find(content);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::ViewportRect() const {
    Object* v = viewport.empty() ? object() : object()->Find(viewport);
    // A viewport path that finds nothing falls back to this object; off any canvas the result is a
    // zero rectangle.
    auto rect = RectTransform::ScreenRectOf(v ? v : object());
    return rect ? *rect : Rect{};
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = contentRect();
    if (!c) return {0, 0};
    Rect view = ViewportRect(), rect = c->ScreenRect();
    glm::vec2 hidden = rect.size() - view.size();
    // An axis with nothing hidden reports left or top. With a view at y 100, 200 tall, and content
    // at y -50, 500 tall, 150 of 300 hidden pixels lie below, giving 0.5.
    glm::vec2 out{0, 1};
    if (hidden.x > 0) out.x = (view.x - rect.x) / hidden.x;
    if (hidden.y > 0) out.y = (view.y - rect.y) / hidden.y;
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* c = contentRect();
    if (!c) return;
    Rect view = ViewportRect(), rect = c->ScreenRect();
    glm::vec2 hidden = glm::max(rect.size() - view.size(), glm::vec2(0.0f));
    glm::vec2 want = view.min() - glm::clamp(position, 0.0f, 1.0f) * hidden;
    if (hidden.y <= 0) want.y = view.y + view.height - rect.height;  // short content: top
    glm::vec2 move = want - rect.min();
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    c->anchoredPosition += move / Canvas::ScaleFactor();
    // Fires even when the content did not move, unlike MoveContent.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    MoveContent(e.delta);
}

void ScrollRect::OnScroll(glm::vec2 steps) {
    // A wheel step up shows what is above: the content moves down.
    MoveContent(glm::vec2(steps.x, -steps.y) * scrollSensitivity * Canvas::ScaleFactor());
}

void ScrollRect::MoveContent(glm::vec2 pixels) {
    RectTransform* c = contentRect();
    if (!c) return;
    if (!horizontal) pixels.x = 0;
    if (!vertical) pixels.y = 0;
    Rect view = ViewportRect(), rect = c->ScreenRect();
    // For a view from 0 to 200 and content 500 tall, the content's lower edge may lie between -300
    // and 0.
    glm::vec2 lo = glm::min(view.max() - rect.size(), view.min());  // lowest corner allowed
    glm::vec2 hi = view.min();
    // Content that fits is pinned to the top, and below to the left, by making both limits equal.
    if (rect.height <= view.height) lo.y = hi.y = view.y + view.height - rect.height;
    if (rect.width <= view.width) lo.x = hi.x = view.x;
    glm::vec2 to = glm::clamp(rect.min() + pixels, lo, hi);
    // The clamp can shift an axis that does not scroll, so its old place is restored.
    if (!horizontal) to.x = rect.x;
    if (!vertical) to.y = rect.y;
    if (to == rect.min()) return;
    c->anchoredPosition += (to - rect.min()) / Canvas::ScaleFactor();
    onValueChanged.Invoke(normalizedPosition());
}

}  // namespace eng

ENG_REGISTER(eng::ScrollRect)
