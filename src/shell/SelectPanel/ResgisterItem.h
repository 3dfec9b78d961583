#pragma once
// One row of the server list: its button chooses that server for the enter-server panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class ResgisterItem : public eng::Script {
    ENG_SCRIPT(ResgisterItem, eng::Script)
public:
    eng::Ref<eng::Button> btn;
    int str = 0;  // the row's ServerId

    void Awake() override;
    void Send();

    ENG_METHODS(Send)
};
