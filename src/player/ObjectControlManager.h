#pragma once
// A unit of the building game made by the older spawner: its kind, footprint and statistics.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ObjectControlManager : public eng::Script {
    ENG_SCRIPT(ObjectControlManager, eng::Script)
public:
    int type = 0;
    int Category = 0;
    int Grid = 0;
    int Grod = 0;
    int GetIntId = 0;
    int Id = 0;
    int Name = 0;
    int ActionId = 0;
    int AbilityId = 0;
    int CrashNumber = 0;
    float Scale = 0;
    float AreaX = 0;
    float AreaY = 0;
    float Nation = 0;
    float HP = 0;
    float Attack = 0;
    float Defense = 0;
    float AttackSpeed = 0;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float MaxAttRange = 0;
    float MinAttRange = 0;
    float RebornTime = 0;
    float Suffer = 0;
    float WorkRange = 0;
    bool Response = false;
    bool RebornType = false;
    eng::Ref<eng::Object> Building;  // the footprint child
    eng::Ref<eng::Object> House;     // the model
    eng::Ref<eng::Object> Materia;   // the material model
    glm::vec3 BuilPos{0.0f};         // where the building operations placed it

    ENG_FIELDS(type, Category, Grid, Grod, GetIntId, Id, Name, ActionId, AbilityId, CrashNumber,
               Scale, AreaX, AreaY, Nation, HP, Attack, Defense, AttackSpeed, WalkSpeed, RunSpeed,
               MaxAttRange, MinAttRange, RebornTime, Suffer, WorkRange, Response, RebornType)
};
