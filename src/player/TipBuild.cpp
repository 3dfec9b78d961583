#include "player/TipBuild.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(TipBuild)

TipBuild* TipBuild::AddTo(eng::Object& object, int id, int type, int ro, int rb) {
    auto* tip = object.AddComponent<TipBuild>();
    tip->id = id;
    tip->Type = type;
    tip->Ro = ro;
    tip->Rb = rb;
    return tip;
}
