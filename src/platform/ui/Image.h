#pragma once
// An image widget: a sprite of the atlas by name (or a plain colour when empty) tinted by its
// colour, drawn in its rectangle with the sprite's aspect kept unless `stretch` is set (a sprite
// with 9-slice borders always fills it). fillAmount (0..1) shows that fraction of it, filled
// from the left.

#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
    ENG_COMPONENT(Image, Graphic)

    std::string sprite;
    float fillAmount = 1.0f;
    bool stretch = false;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace eng
