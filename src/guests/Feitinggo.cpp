/*
 * Calls ShopDeal::FeiNpc() on a repeating timer that Start() sets going.
 */
#include "guests/Feitinggo.h"

#include "guests/ShopDeal.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Feitinggo)

void Feitinggo::Start() {
    InvokeRepeating("Feiting", 1, 10);
}

void Feitinggo::Feiting() {
    ShopDeal::FeiNpc();
}
