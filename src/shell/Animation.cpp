/*
 * Opens the hub's update panel if there is a hub, then switches off the parent object.
 */
#include "shell/Animation.h"

#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(Animation)

void Animation::send() {
    if (UiManager::_Instance) UiManager::_Instance->InitUpdatePanel();
    if (eng::Object* opening = gameObject()->parent()) opening->SetActive(false);
}
