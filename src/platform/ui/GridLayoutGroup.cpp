/*
 * Overwrites each placed child's anchors, pivot, size and position from its index, keeping no
 * state between runs, so Layout() can be called again after children are added, hidden or
 * reordered.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

ENG_REGISTER(eng::GridLayoutGroup)

namespace eng {

void GridLayoutGroup::VisitFields(FieldVisitor& visitor) {
    VisitVec2(visitor, "cellSize", cellSize);
    visitor.Field("paddingLeft", paddingLeft);
    VisitVec2(visitor, "spacing", spacing);
    visitor.Field("constraintCount", constraintCount);
}

void GridLayoutGroup::Layout() {
    // A count of 0 would divide by zero below, so anything under 1 means one column.
    const int columns = std::max(constraintCount, 1);
    int placed = 0;
    for (auto& child : object()->children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !rt) continue;
        // Skipped children leave no gap: with 3 columns, placed = 4 gives column 1, row 1.
        int column = placed % columns, row = placed / columns;
        ++placed;
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = cellSize;
        rt->anchoredPosition = {float(paddingLeft) + float(column) * (cellSize.x + spacing.x),
                                -float(row) * (cellSize.y + spacing.y)};
    }
}

}  // namespace eng
