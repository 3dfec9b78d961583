#pragma once
// A row of the profile's friend list. The rows and their friend ids come with the profile's
// template; a tap chooses that friend and shows its detail.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class FriendItem : public eng::Script {
    ENG_SCRIPT(FriendItem, eng::Script)
public:
    eng::Ref<eng::Button> OBJ;  // the row's own button
    int FID = 0;                // the Friend row's Id
    ENG_FIELDS(FID)

    void Start() override;
    void OnChink();

    ENG_METHODS(OnChink)
};
