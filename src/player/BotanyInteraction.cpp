#include "player/BotanyInteraction.h"

#include "platform/scene/Registry.h"
#include "player/WorkRule.h"

ENG_REGISTER(BotanyInteraction)

void BotanyInteraction::Init() {
    const ::Toil& rule = CopyWorkRule(*this, "BotanyInteraction");
    DropNpc = rule.DropNpc;
    DropId = rule.DropId;
}
