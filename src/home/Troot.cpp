/*
 * On start, logs its object's name and hands that object to the hub, if any.
 */
#include "home/Troot.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(Troot)

void Troot::Start() {
    eng::Log::Debug(gameObject()->name());
    if (UiManager::_Instance) UiManager::_Instance->Troot = gameObject();
}
