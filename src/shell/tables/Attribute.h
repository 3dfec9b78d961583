/*
 * A plain record of numbers and one flag, zero or false until filled, with its members listed once
 * more for the JSON layer.
 */
#pragma once
// One row of the "Json/Attribute" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Attribute {
    int Id = 0;
    // Kept as float, like Nation and DropId, while AbilityId is int; whole numbers stay exact only
    // up to 16777216.
    float Category = 0;
    int AbilityId = 0;
    float Nation = 0;
    int Name = 0;
    float HP = 0;
    float Attack = 0;
    float Defense = 0;
    float AttackSpeed = 0;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float LookRange = 0;
    float WorkRange = 0;
    float RebornTime = 0;
    float DropId = 0;
    float MaxAttRange = 0;
    float MinAttRange = 0;
    float Suffer = 0;
    bool RebornType = false;

    ENG_FIELDS(Id, Category, AbilityId, Nation, Name, HP, Attack, Defense, AttackSpeed, WalkSpeed,
               RunSpeed, LookRange, WorkRange, RebornTime, DropId, MaxAttRange, MinAttRange, Suffer,
               RebornType)
};
