#pragma once
// The gold and experience popup: rises 80 units a second and removes itself after 1 s.

#include "platform/scene/Script.h"

class NewsExpTips : public eng::Script {
    ENG_SCRIPT(NewsExpTips, eng::Script)
public:
    float BTC = 1.0f;  // seconds left
    ENG_FIELDS(BTC)

    void FixedUpdate() override;
};
