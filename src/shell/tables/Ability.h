#pragma once
// One row of the "Json/Ability" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Ability {
    int Id = 0;
    std::string Talk;
    std::string Pray;
    std::string Watchk;
    std::string Pick;
    std::string Dig;
    std::string Chop;
    std::string Hunt;
    std::string FightA;
    std::string FightB;
    std::string FightC;
    std::string FightD;

    ENG_FIELDS(Id, Talk, Pray, Watchk, Pick, Dig, Chop, Hunt, FightA, FightB, FightC, FightD)
};
