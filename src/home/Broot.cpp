/*
 * Logs its object's name on start and hands that object to the hub, if there is one.
 */
#include "home/Broot.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(Broot)

void Broot::Start() {
    eng::Log::Debug(gameObject()->name());
    if (UiManager::_Instance) UiManager::_Instance->Broot = gameObject();
}
