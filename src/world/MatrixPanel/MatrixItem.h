#pragma once
// One circle row of the teleport panel: its button pays the circle's energy and takes the
// traveller there, loading the circle's map when it is another scene.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class MatrixItem : public eng::Script {
    ENG_SCRIPT(MatrixItem, eng::Script)
public:
    static constexpr int kNoEnergyText = 513;

    int ID = 0;  // the circle's Matrix id; 0 for a row that cannot be used
    eng::Ref<eng::Button> go;

    void Start() override;
    void send();

    ENG_FIELDS(ID)
    ENG_METHODS(send)
};
