#include "platform/ui/Text.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Text)
