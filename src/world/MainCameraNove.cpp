/*
 * Records half the screen size on waking and leaves the camera's placement to SetUp.
 */
#include "world/MainCameraNove.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Screen.h"

ENG_REGISTER(MainCameraNove)

void MainCameraNove::Awake() {
    width = eng::Screen::width() / 2;
    height = eng::Screen::height() / 2;
    position = {0, 0, 0};
}

void MainCameraNove::Init() {
    SetUp(13.863f, true);
}
