#include "guests/NpcMoveAi.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(NpcMoveAi)

void NpcMoveAi::Init() {
    StartPos = gameObject()->position();
    EndPos = StartPos + gameObject()->forward() * kPatrolLength;
    Target = EndPos;
    isWalking = Speed > 0;
}
