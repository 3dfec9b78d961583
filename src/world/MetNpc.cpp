/*
 * Keeps one train out at a time: isGo blocks the repeating call until the departing train clears
 * it through MetNpcGo::ToLev.
 */
#include "world/MetNpc.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "world/MetNpcGo.h"

ENG_REGISTER(MetNpc)

void MetNpc::Start() {
    isGo = false;
    InvokeRepeating("Metnpcgo", kFirst, kEvery);
}

void MetNpc::Metnpcgo() {
    if (isGo) return;
    eng::Object* train = eng::Instantiate("Obj/StaticObj/Met001", gameObject());
    // isGo is still false here, so a failed creation is tried again at the next repeat.
    if (!train) return;
    train->SetLocalPosition({0, 0, 0});
    train->SetLocalEulerAngles({0, 0, 0});
    Met = train;
    if (auto* mover = train->GetComponent<MetNpcGo>()) mover->Init();
    isGo = true;
}
