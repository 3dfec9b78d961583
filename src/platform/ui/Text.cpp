/*
 * Lists a label's fields for the visitor and turns its alignment name into a point in its
 * rectangle.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Registry.h"
#include "platform/ui/UiFields.h"

namespace eng {

void Text::VisitFields(FieldVisitor& visitor) {
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize);
    visitor.Field("alignment", alignment);
    VisitVec4(visitor, "color", color);
    visitor.Field("raycastTarget", raycastTarget);
}

glm::vec2 Text::AlignmentPoint() const {
    std::string_view a = alignment;
    // Start and end are tested separately, so "UpperCenter" gives y 1 and falls through to x 0.5.
    float y = a.starts_with("Upper") ? 1.0f : a.starts_with("Lower") ? 0.0f : 0.5f;
    float x = a.ends_with("Left") ? 0.0f : a.ends_with("Right") ? 1.0f : 0.5f;
    return {x, y};
}

}  // namespace eng

ENG_REGISTER(eng::Text)
