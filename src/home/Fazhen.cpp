/*
 * Does nothing until Init sets IsOK; from then on Update destroys the object once its effect has
 * ended.
 */
#include "home/Fazhen.h"

#include "home/EffectEnd.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Fazhen)

void Fazhen::Init() {
    IsOK = true;
}

void Fazhen::Update() {
    if (!IsOK || !EffectEnded(*gameObject())) return;
    IsOK = false;
    eng::Destroy(gameObject());
}
