#pragma once
// A text widget: what a label shows, drawn inside its rectangle.
//
// alignment: "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
// "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"; anything else reads as MiddleCenter.

#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
    ENG_COMPONENT(Text, Graphic)

    std::string text;
    int fontSize = 24;  // canvas units
    std::string alignment = "MiddleCenter";
    void VisitFields(FieldVisitor& visitor) override;

    // Where the text sits in its rectangle: (0, 0) lower-left, (1, 1) upper-right.
    glm::vec2 AlignmentPoint() const;
};

}  // namespace eng
