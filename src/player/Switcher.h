#pragma once
// The state of a world unit. Only the idle, work, fight, dormant and busy states are entered;
// the others are kept so that the values stay where saved data and templates expect them.

enum class Switcher {
    NormalIdle = 0,
    NormalRun = 1,
    NormaWalk = 2,
    NormalLockout = 3,
    Normal_Talk = 4,
    Normal_Pray = 5,
    Work_Stand = 6,
    Work_Walk = 7,
    Work_Run = 8,
    Work_Pick = 9,
    Work_Dig = 10,
    Work_Chop = 11,
    Work_Worship = 12,
    Fight_Stand = 13,
    Fight_Walk = 14,
    Fight_Run = 15,
    Fight_Attack = 16,
    Fight_Skill = 17,
    Fight_Suffer = 18,
    Death_Die = 19,
    Death_Reborn = 20,
    Dormant_Coma = 21,
    Dormant_Wake = 22,
    BusyState = 23,
};
