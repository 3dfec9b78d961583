#pragma once
// The trip signpost's tap target: a tap opens the trip panel, unless a world object's panel holds
// the selection.

#include "platform/scene/Script.h"

class TipXin : public eng::Script {
    ENG_SCRIPT(TipXin, eng::Script)
public:
    void OnPointerClick(const eng::PointerEvent& event) override;
};
