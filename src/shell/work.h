#pragma once
// The verbs a unit can engage in, one per `Ability` column; the hub keeps the last one chosen.

enum class work {
    Talk = 0,
    Pray = 1,
    Watchk = 2,
    week = 3,
    Pick = 4,
    Dig = 5,
    Chop = 6,
    Hunt = 7,
    FightA = 8,
    FightB = 9,
    FightC = 10,
    FightD = 11,
};
