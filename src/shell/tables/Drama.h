#pragma once
// One row of the "Json/Drama" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Drama {
    int Id = 0;
    int Step = 0;
    float BoTime = 0;
    int ObjType = 0;
    std::string Name;
    int NpcId = 0;
    int Speak = 0;
    float SpeakTime = 0;
    std::string Move;
    float MSpeed = 0;
    std::string Turn;
    float TSpeed = 0;
    std::string Look;
    std::string Bgm;
    std::string Ges;
    int Thing = 0;

    ENG_FIELDS(Id, Step, BoTime, ObjType, Name, NpcId, Speak, SpeakTime, Move, MSpeed, Turn, TSpeed,
               Look, Bgm, Ges, Thing)
};
