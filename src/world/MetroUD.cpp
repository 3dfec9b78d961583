#include "world/MetroUD.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(MetroUD)

void MetroUD::Init() {
    initialised = true;
}
