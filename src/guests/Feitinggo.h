#pragma once
// The guests who walk in from the airship's landing place: one guest every 10 s, from 1 s after the
// scene opens, for as long as it lasts.

#include "platform/scene/Script.h"

class Feitinggo : public eng::Script {
    ENG_SCRIPT(Feitinggo, eng::Script)
public:
    void Start() override;
    void Feiting();

    ENG_METHODS(Feiting)
};
