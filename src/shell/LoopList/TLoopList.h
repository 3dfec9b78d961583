#pragma once
// The twelve-row recycling list: the same list, keeping 12 rows alive, sized by a
// TScollViewport.

#include "shell/LoopList/LoopList.h"

class TLoopList : public LoopList {
    ENG_SCRIPT(TLoopList, LoopList)
public:
    TLoopList() { maxNum = 12; }

protected:
    ScollRectUI* FindSizer(eng::Object& contentObject) const override;
};
