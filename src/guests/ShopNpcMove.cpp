#include "guests/ShopNpcMove.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(ShopNpcMove)

void ShopNpcMove::displayStatus() {
    stay = eng::Instantiate("DisplayStatus");
    if (stay) stay->SetPosition(gameObject()->position() + glm::vec3(0, 1.5f, 0));
}

void ShopNpcMove::DoThing(int Time, int /*over_type*/) {
    DoTime = Time;
    state = 5;
}
