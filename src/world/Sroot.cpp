/*
 * Logs its object's name, then hands the object to the hub if one exists.
 */
#include "world/Sroot.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(Sroot)

void Sroot::Start() {
    eng::Log::Debug(gameObject()->name());
    if (UiManager::_Instance) UiManager::_Instance->Sroot = gameObject();
}
