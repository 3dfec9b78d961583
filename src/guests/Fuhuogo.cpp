/*
 * Calls ShopDeal::TanNpc() on a repeating timer that Start() sets going.
 */
#include "guests/Fuhuogo.h"

#include "guests/ShopDeal.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(Fuhuogo)

void Fuhuogo::Start() {
    InvokeRepeating("Jitan", 2, 10);
}

void Fuhuogo::Jitan() {
    ShopDeal::TanNpc();
}
