#pragma once
// A choice row of the trip panel: its tap marks it and chooses its trip.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class PedlarItem : public eng::Script {
    ENG_SCRIPT(PedlarItem, eng::Script)
public:
    int str = -1;  // the row's Pedlar position
    eng::Ref<eng::Button> end;

    ENG_FIELDS(str)

    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
