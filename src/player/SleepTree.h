#pragma once
// The bed's side of sleeping: the sleeper lying in it and the bed's animator bool "isSleep".

#include "platform/scene/Script.h"

class SleepTree : public eng::Script {
    ENG_SCRIPT(SleepTree, eng::Script)
public:
    // The sleeper model below the bed and the bed's animator bool.
    static constexpr const char* kSleeper =
        "Bone_diaoqiao01/Bone_diaoqiao02/Bone_diaoqiao03/Bulk_025_03";
    static constexpr const char* kSleeping = "isSleep";

    // 1 shows the sleeper, any other value hides it.
    void Sleep(int i);

    ENG_METHODS(Sleep)
};
