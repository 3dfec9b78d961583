#pragma once
// The cloud over a rebuilt model: the model stays hidden (scale 0) while the cloud's effect plays
// and gets its own scale back when the effect ends; then the cloud goes.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class BuiYun : public eng::Script {
    ENG_SCRIPT(BuiYun, eng::Script)
public:
    eng::Ref<eng::Object> Bu;  // the model under the cloud
    bool IsOK = false;
    float m = 1;  // the model's own scale
    ENG_FIELDS(IsOK, m)

    void Init();
    void Update() override;
};
