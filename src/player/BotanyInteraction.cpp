#include "player/BotanyInteraction.h"

#include "platform/scene/Registry.h"
#include "player/WorkRule.h"

ENG_REGISTER(BotanyInteraction)

void BotanyInteraction::Init() {
    ACC = CopyWorkRule(*this, "BotanyInteraction");
    DropNpc = ACC.DropNpc;
    DropId = ACC.DropId;
}
