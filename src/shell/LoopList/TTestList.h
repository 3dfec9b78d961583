#pragma once
// The sample of the twelve-row list, as TestList.

#include "shell/LoopList/TLoopList.h"

class TTestList : public TLoopList {
    ENG_SCRIPT(TTestList, TLoopList)
public:
    void Init();
    void getData() override {}
    void updatePre(eng::Object*, int) override {}
};
