#pragma once
// A row of the max-energy panel's diary list; it has no behaviour.

#include "platform/scene/Script.h"

class DiaryItem : public eng::Script {
    ENG_SCRIPT(DiaryItem, eng::Script)
};
