// What the hub runs every frame: the step of the one interface animation.

#include "platform/core/Time.h"
#include "shell/InterfaceTool.h"
#include "shell/UiManager.h"

void UiManager::Update() {
    if (_Instance.get() != this) return;  // one step a frame, from the hub in charge
    InterfaceTool::CD(eng::Time::deltaTime());
}
