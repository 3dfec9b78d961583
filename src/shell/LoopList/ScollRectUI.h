#pragma once
// The sizer of a recycling list, on the scrolled content beside its grid layout: it sizes the
// grid's cells from the width to lay out (the view's, two levels up, or a fraction of the
// screen's) and spreads the columns and their gaps evenly; it sets the content's height for a
// number of grid rows.
//   { "type": "ScollRectUI", "widthAmend": 0.31, "gridAspect": 1, "viewWidthAmend": 0.45 }

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class GridLayoutGroup;
}

class ScollRectUI : public eng::Script {
    ENG_SCRIPT(ScollRectUI, eng::Script)
public:
    float width = 0;
    float widthAmend = 0;
    float gridAspect = 1;
    float viewWidthAmend = 1;
    bool isFull = true;
    float gridWidth = 0, gridHeight = 0;
    int leftPadding = 0;
    eng::Ref<eng::GridLayoutGroup> mGLG;
    ENG_FIELDS(widthAmend, gridAspect, viewWidthAmend, isFull)

    void Init();
    void getAmend();
    void setGrid();
    void setContentSize(int max);
    glm::vec2 getGridSize() const;
    glm::vec2 getGridSpacing() const;
};
