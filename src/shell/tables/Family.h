/*
 * A flat record of integers, all zero until filled, whose member list is repeated for the JSON
 * layer.
 */
#pragma once
// One row of the "Json/Family" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Family {
    int Id = 0;
    int NameTX = 0;
    int ShowTX = 0;
    int CNpcID = 0;
    int NpcID = 0;
    int BedReB = 0;
    int Bed = 0;
    int RelaxReB = 0;
    int Relax = 0;
    int Buff = 0;
    int RecGold = 0;
    int PayGold = 0;
    int State = 0;
    int WgWay = 0;
    int WbWay = 0;
    int RgWay = 0;
    int RbWay = 0;
    int SgWay = 0;
    int SbWay = 0;
    int Type = 0;
    // Px, Py, Pz and Tr are whole numbers, so a fractional value cannot be kept without changing
    // their type.
    int Px = 0;
    int Py = 0;
    int Pz = 0;
    int Tr = 0;

    ENG_FIELDS(Id, NameTX, ShowTX, CNpcID, NpcID, BedReB, Bed, RelaxReB, Relax, Buff, RecGold,
               PayGold, State, WgWay, WbWay, RgWay, RbWay, SgWay, SbWay, Type, Px, Py, Pz, Tr)
};
