#pragma once
// A job in the entrusting panel's list: its product and the amount rolled when the panel was
// drawn; its button chooses it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class EntItem : public eng::Script {
    ENG_SCRIPT(EntItem, eng::Script)
public:
    int Prop = 0;
    eng::Ref<eng::Button> go;  // the row's own button
    int PropN = 0;

    void Start() override;
    void send();

    ENG_FIELDS(Prop, PropN)
    ENG_METHODS(send)
};
