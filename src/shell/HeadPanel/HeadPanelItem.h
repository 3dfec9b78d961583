#pragma once
// A row of the head panel; rows carry no behaviour of their own.

#include "platform/scene/Script.h"

class HeadPanelItem : public eng::Script {
    ENG_SCRIPT(HeadPanelItem, eng::Script)
};
