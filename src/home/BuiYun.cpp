/*
 * Init hides the model and starts the effect; Update then polls for its end, so Bu must be set
 * before Init, and m before the effect ends.
 */
#include "home/BuiYun.h"

#include "home/EffectEnd.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(BuiYun)

void BuiYun::Init() {
    if (Bu) Bu->SetLocalScale({0, 0, 0});
    if (auto* effect = gameObject()->GetComponent<eng::ParticleSystem>()) effect->Play();
    IsOK = true;
}

void BuiYun::Update() {
    if (!IsOK || !EffectEnded(*gameObject())) return;
    if (Bu) Bu->SetLocalScale({m, m, m});
    IsOK = false;
    eng::Destroy(gameObject());
}
