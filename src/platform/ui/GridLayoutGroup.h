#pragma once
// Lays the active children with a RectTransform out in a grid of `constraintCount` fixed
// columns, by sibling order, from the top-left: each child gets the cell size and sits
// paddingLeft + column x (cell width + spacing x) from the left and column-wise row y
// (cell height + spacing y) down from the top. Children's anchors and pivot go to the top-left.
// It lays out at its start and when code calls Layout(); a list that places its own rows (the
// recycling list) keeps the places it gives them.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

namespace eng {

class GridLayoutGroup : public Script {
    ENG_COMPONENT(GridLayoutGroup, Script)

    glm::vec2 cellSize{100.0f};
    int paddingLeft = 0;
    glm::vec2 spacing{0.0f};
    int constraintCount = 3;
    void VisitFields(FieldVisitor& visitor) override;

    void Layout();
    void Start() override { Layout(); }
};

}  // namespace eng
