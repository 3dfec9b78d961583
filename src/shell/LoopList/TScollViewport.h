#pragma once
// The sizer of the twelve-row recycling list: the same sizer under its own name.

#include "shell/LoopList/ScollRectUI.h"

class TScollViewport : public ScollRectUI {
    ENG_SCRIPT(TScollViewport, ScollRectUI)
};
