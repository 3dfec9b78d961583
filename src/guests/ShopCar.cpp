#include "guests/ShopCar.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(ShopCar)

void ShopCar::UpCar() {
    isBack = true;
    if (Npc) Npc->SetActive(true);
}
