#pragma once
// A row of the repair bench's choice: the piece it carries, as its template sets it. A tap
// makes it the bench's piece.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class RepairItem : public eng::Script {
    ENG_SCRIPT(RepairItem, eng::Script)
public:
    eng::Ref<eng::Button> End;
    int Id = 0;
    int Type = 0;
    int Dp = 0;
    int MaxDp = 0;
    int IconId = 0;

    ENG_FIELDS(Id, Type, Dp, MaxDp, IconId)

    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)
};
