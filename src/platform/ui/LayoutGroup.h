#pragma once
// Lays the active children with a RectTransform out in a row (horizontal) or a column (vertical,
// from the top), spacing canvas units apart, inside the padding. Each child keeps its own
// size along the row and, with expandChildren, is stretched across the row's thickness.
// The children's anchors and pivot are set to the row's start (top-left). With fitContent the
// group's own rectangle grows or shrinks along the row to hold them all (its anchors must
// meet on that axis), so a scroll view's content can be a list of rows.
// Layout runs before each LateUpdate and whenever code calls Layout() after adding rows.

#include "platform/scene/Script.h"

namespace eng {

class LayoutGroup : public Script {
    ENG_COMPONENT(LayoutGroup, Script)

    bool vertical = true;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool expandChildren = true;
    bool fitContent = false;
    ENG_FIELDS(vertical, spacing, paddingLeft, paddingRight, paddingTop, paddingBottom,
               expandChildren, fitContent)

    void Layout();
    void Start() override { Layout(); }
    void LateUpdate() override { Layout(); }
};

}  // namespace eng
