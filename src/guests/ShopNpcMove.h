#pragma once
// An inn guest. The template carries it; the guest's life (routes, seats, payments) comes with
// the guests. Here: what a guest seated from the save is given.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ShopNpcMove : public eng::Script {
    ENG_SCRIPT(ShopNpcMove, eng::Script)
public:
    bool isMove = false;                    // false = not walking
    bool isGoods = false;                   // true = has ordered
    int RebMapId = 0;                       // the room's rebuild slot
    int shopid = 0;                         // the ordered menu row
    int id = 0;                             // the seat index
    std::vector<glm::vec3> LeavePositions;  // the exit route
    bool isTrigger = false;
    int DoTime = 0;  // seconds of the activity under way
    int state = 0;
    eng::Ref<eng::Object> stay;  // the order bubble shown

    // The order bubble: "DisplayStatus" 1.5 above the guest.
    void displayStatus();
    // Starts the seated guest's activity of `Time` seconds (the fee comes with the coins).
    void DoThing(int Time, int over_type);

    ENG_FIELDS(isMove, isGoods, RebMapId, shopid, id, isTrigger)
    ENG_METHODS(displayStatus)
};
