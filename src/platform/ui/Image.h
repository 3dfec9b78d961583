#pragma once
// An image widget: a sprite by name (or a plain colour when empty) tinted by its colour,
// drawn in its rectangle. fillAmount (0..1) shows that fraction of it, filled from the left.

#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
    ENG_COMPONENT(Image, Graphic)

    std::string sprite;
    float fillAmount = 1.0f;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace eng
