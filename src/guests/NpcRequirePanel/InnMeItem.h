#pragma once
// A suggested dish in the guest-order panel's list; its button picks it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class InnMeItem : public eng::Script {
    ENG_SCRIPT(InnMeItem, eng::Script)
public:
    int Prop = 0;
    int PropN = 0;
    int Gold = 0;
    eng::Ref<eng::Button> go;  // the row's own button

    void Start() override;
    void send();

    ENG_FIELDS(Prop, PropN, Gold)
    ENG_METHODS(send)
};
