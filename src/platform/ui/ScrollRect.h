#pragma once
// A scroll view: content (a child rectangle, usually taller or wider than the view) moved
// inside viewport (the visible area, which clips what it shows and what the pointer hits).
// Dragging moves the content with the finger; the wheel moves it by scrollSensitivity canvas
// units per step. The content stays inside its bounds (no elastic overshoot, no inertia).
// normalizedPosition: x 0 shows the content's left edge, 1 its right; y 0 shows its bottom,
// 1 its top. viewport and content are paths from this object ("Viewport", "Viewport/Content");
// an empty viewport means this object itself.

#include <string>

#include "platform/scene/Script.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ValueEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Script {
    ENG_COMPONENT(ScrollRect, Script)

    std::string viewport;
    std::string content;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30.0f;
    ENG_FIELDS(viewport, content, horizontal, vertical, scrollSensitivity)
    ValueEvent<glm::vec2> onValueChanged;

    RectTransform* contentRect() const;
    Rect ViewportRect() const;
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    unsigned pointerHandlers() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(glm::vec2 steps);

private:
    // Moves the content by pixels, kept within its bounds on the axes that scroll.
    void MoveContent(glm::vec2 pixels);
};

}  // namespace eng
