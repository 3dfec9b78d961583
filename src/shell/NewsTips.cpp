#include "shell/NewsTips.h"

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(NewsTips)

void NewsTips::Update() {
    BTC -= eng::Time::deltaTime();
    if (BTC >= 0) return;
    SetEnabled(false);
    gameObject()->SetActive(false);
}
