#include "player/PreyMoveAi.h"

#include "platform/scene/Registry.h"
#include "player/WorkRule.h"

ENG_REGISTER(PreyMoveAi)

void PreyMoveAi::Init() {
    CopyWorkRule(*this, "PreyMoveAi");
}
