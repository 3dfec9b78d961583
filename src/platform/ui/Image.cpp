/*
 * Passes the image's fields to the visitor by name, including color and raycastTarget, which
 * Graphic declares without visiting them.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Registry.h"
#include "platform/ui/UiFields.h"

namespace eng {

void Image::VisitFields(FieldVisitor& visitor) {
    visitor.Field("sprite", sprite);
    VisitVec4(visitor, "color", color);
    visitor.Field("fillAmount", fillAmount);
    visitor.Field("stretch", stretch);
    visitor.Field("raycastTarget", raycastTarget);
}

}  // namespace eng

ENG_REGISTER(eng::Image)
