/*
 * Starts a repeating timer whose ticks hand over to ShopDeal::ZhenNpc.
 */
#include "guests/Chuansong.h"

#include "guests/ShopDeal.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Chuansong)

void Chuansong::Start() {
    InvokeRepeating("Chuans", 2, 10);
}

void Chuansong::Chuans() {
    ShopDeal::ZhenNpc();
}
