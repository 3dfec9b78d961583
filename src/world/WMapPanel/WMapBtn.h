#pragma once
// One map entry of the world-map panel, named like its map's scene: a tap chooses that map, a
// second tap drops the choice again.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class WMapBtn : public eng::Script {
    ENG_SCRIPT(WMapBtn, eng::Script)
public:
    eng::Ref<eng::Button> go;

    void Start() override;
    void send();

    ENG_METHODS(send)
};
