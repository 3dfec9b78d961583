#pragma once
// The sample list: Init gets its data and shows it. Its getData and updatePre are empty; a list
// that shows something derives from it.

#include "shell/LoopList/LoopList.h"

class TestList : public LoopList {
    ENG_SCRIPT(TestList, LoopList)
public:
    void Init();
    void getData() override {}
    void updatePre(eng::Object*, int) override {}
};
