#pragma once
// A pen's animal as the player figure's target (tag "Dw"): the line it says when the figure
// picks it and the kind the feeding panel feeds (4441 chicken, 4442 cow). The values come from
// the animal's template.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class Raise : public eng::Script {
    ENG_SCRIPT(Raise, eng::Script)
public:
    int Id = 0;
    eng::Ref<eng::Object> build;
    bool isGoods = false;
    int speak = 0;  // list position of its line in the Language table
    int NpcID = 0;  // the feeding panel's animal kind

    ENG_FIELDS(Id, isGoods, speak, NpcID)
};
