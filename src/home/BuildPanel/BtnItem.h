#pragma once
// A kind tab of the building menu: lists the buildings of its kind when tapped.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class BtnItem : public eng::Script {
    ENG_SCRIPT(BtnItem, eng::Script)
public:
    int str = 0;  // the ItemKind Id of the tab
    eng::Ref<eng::Button> go;

    void Start() override;
    void send();

    ENG_FIELDS(str)
    ENG_METHODS(send)
};
