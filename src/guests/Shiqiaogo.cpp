/*
 * Repeats a named call that asks ShopDeal for one bridge guest.
 */
#include "guests/Shiqiaogo.h"

#include "guests/ShopDeal.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Shiqiaogo)

void Shiqiaogo::Start() {
    InvokeRepeating("Shiqiao", 3, 10);
}

void Shiqiaogo::Shiqiao() {
    ShopDeal::QiaoNpc();
}
