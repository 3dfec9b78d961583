#pragma once
// The companion's tap target: a tap opens the tool collection, unless a world object's panel
// holds the selection.

#include "platform/scene/Script.h"

class TipMnpc : public eng::Script {
    ENG_SCRIPT(TipMnpc, eng::Script)
public:
    void OnPointerClick(const eng::PointerEvent& event) override;
};
