/*
 * Turns a layout width into cell size, side padding and gaps, then into a content height. Init
 * must run first and in its order: getAmend needs width and the grid, setGrid needs getAmend's
 * results, and setContentSize later reads the cell height and spacing.
 */
#include "shell/LoopList/ScollRectUI.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

ENG_REGISTER(ScollRectUI)

void ScollRectUI::Init() {
    if (isFull) {
        eng::Object* up = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
        auto* rect = up ? up->GetComponent<eng::RectTransform>() : nullptr;
        width = rect ? rect->size().x : 0.0f;
    } else {
        width = viewWidthAmend * eng::Screen::width();
    }
    mGLG = GetComponent<eng::GridLayoutGroup>();
    getAmend();
    setGrid();
}

void ScollRectUI::getAmend() {
    gridWidth = width * widthAmend;
    // A zero aspect gives a zero height instead of a division by zero.
    gridHeight = gridAspect != 0 ? gridWidth / gridAspect : 0.0f;
    if (!mGLG) {
        eng::Log::Debug("ScollRectUI: no grid layout on " + gameObject()->name());
        return;
    }
    const int n = mGLG->constraintCount;
    // Halves go to the even neighbour (the default rounding mode).
    leftPadding = int(std::nearbyint((width - gridWidth * float(n)) / float(n + 1)));
}

void ScollRectUI::setGrid() {
    if (!mGLG) return;
    mGLG->cellSize = {gridWidth, gridHeight};
    mGLG->paddingLeft = leftPadding;
    mGLG->spacing = {float(leftPadding), mGLG->spacing.y};
}

// Four rows of height 180 with a spacing of 10 give 720 + 30 = 750.
void ScollRectUI::setContentSize(int max) {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    rect->sizeDelta.y = gridHeight * float(max) + getGridSpacing().y * float(max - 1);
}

glm::vec2 ScollRectUI::getGridSize() const {
    return mGLG ? mGLG->cellSize : glm::vec2(0.0f);
}

glm::vec2 ScollRectUI::getGridSpacing() const {
    return mGLG ? mGLG->spacing : glm::vec2(0.0f);
}
