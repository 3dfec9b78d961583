#pragma once
// The tap target of a world object: what a tap on it opens.

#include "platform/scene/Script.h"

class TipBuild : public eng::Script {
    ENG_SCRIPT(TipBuild, eng::Script)
public:
    int id = 0;
    int Type = 0;  // the tap kind: 3 to 12 rebuilt objects, 13 a study point
    int Ro = 0;
    int Rb = 0;

    ENG_FIELDS(id, Type, Ro, Rb)

    // A tap target with these values, added to `object`.
    static TipBuild* AddTo(eng::Object& object, int id, int type, int ro, int rb);
};
