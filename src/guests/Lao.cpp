/*
 * Adds up frame time and speaks once the sum passes kGap, then restarts from zero.
 */
#include "guests/Lao.h"

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(Lao)

void Lao::Update() {
    StrTime += eng::Time::deltaTime();
    if (StrTime <= kGap) return;
    StrTime = 0;
    Tools::HinSpeakPanel(gameObject(), kLine);
}
