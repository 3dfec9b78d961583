#pragma once
// An order bubble on the HUD: asks for three of one item and pays its coin value when the player
// taps it holding them; without them the tap points to where the item comes from.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class DdItem : public eng::Script {
    ENG_SCRIPT(DdItem, eng::Script)
public:
    static constexpr int kRawGoods = 40;   // items below are found in a room, the rest are made
    static constexpr int kMakeHint = 343;  // Language positions
    static constexpr int kRoomHint = 344;

    int Bo = 0;     // coins paid
    int Prop = 0;   // the item asked for: its Prop row and pack position
    int Num = 3;    // units asked
    bool m = true;  // not paid yet
    eng::Ref<eng::Button> OBJ;

    void Start() override;
    void OnChink();
    // Turns the view to the room where a raw good is found.
    void GoMap();

    ENG_METHODS(OnChink, GoMap)

private:
    void PointToSource();
    void Pay();
};
