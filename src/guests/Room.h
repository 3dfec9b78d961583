#pragma once
// A rebuilt room: its first MaxNpc children are its seats.

#include "platform/scene/Script.h"

class Room : public eng::Script {
    ENG_SCRIPT(Room, eng::Script)
public:
    int RoomID = 0;
    int MaxNpc = 0;  // seats
    int NowNpc = 0;  // seats taken
    int Type = 0;    // 1 = takes guests

    ENG_FIELDS(RoomID, MaxNpc, NowNpc, Type)
};
