/*
 * Update idles until Init has armed it, and the last step writes exactly 1 because y can
 * overshoot.
 */
#include "home/BuiChu.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(BuiChu)

void BuiChu::Init() {
    y = 0.1f;
    gameObject()->SetLocalScale({1, 0.1f, 1});
    IsGo = true;
}

void BuiChu::Update() {
    if (!IsGo) return;
    y += 0.015f;
    gameObject()->SetLocalScale({1, y, 1});
    if (y < 1) return;
    gameObject()->SetLocalScale({1, 1, 1});
    IsGo = false;
    SetEnabled(false);
}
