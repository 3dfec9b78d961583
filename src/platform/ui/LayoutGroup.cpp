/*
 * Walks the children once with a cursor along the main axis, which starts at the leading padding
 * and grows by each child's size and the spacing. Positions are rewritten on each run, so a child
 * that changes size or is hidden shifts the others at the next Layout().
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Layout() {
    auto* own = object()->GetComponent<RectTransform>();
    glm::vec2 size = own ? own->size() : glm::vec2(0.0f);
    float cursor = vertical ? paddingTop : paddingLeft;
    int placed = 0;
    for (auto& child : object()->children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !rt) continue;
        // With paddingTop 5, spacing 4 and heights 20 and 30, the second child sits at y = -29 and
        // the cursor ends at 59.
        if (placed++ > 0) cursor += spacing;
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
        if (vertical) {
            if (expandChildren) rt->sizeDelta.x = size.x - paddingLeft - paddingRight;
            rt->anchoredPosition = {paddingLeft, -cursor};
            cursor += rt->sizeDelta.y;
        } else {
            if (expandChildren) rt->sizeDelta.y = size.y - paddingTop - paddingBottom;
            rt->anchoredPosition = {cursor, -paddingTop};
            cursor += rt->sizeDelta.x;
        }
    }
    if (!fitContent || !own) return;
    if (vertical)
        own->sizeDelta.y = cursor + paddingBottom;
    else
        own->sizeDelta.x = cursor + paddingRight;
}

}  // namespace eng

ENG_REGISTER(eng::LayoutGroup)
