/*
 * Rise and countdown use the same fixed step, so the popup's path does not depend on the frame
 * rate.
 */
#include "shell/NewsExpTips.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(NewsExpTips)

void NewsExpTips::FixedUpdate() {
    const float step = eng::Time::fixedDeltaTime();
    gameObject()->Translate({0, 80 * step, 0});
    BTC -= step;
    if (BTC < 0) eng::Destroy(gameObject());
}
