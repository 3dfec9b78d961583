#include "player/PlayerMoveAi.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "world/PlotSteps.h"

ENG_REGISTER(PlayerMoveAi)

namespace {

void SetSpeed(eng::Object& figure, float value) {
    if (auto* animator = figure.GetComponent<eng::Animator>()) animator->SetFloat("Speed", value);
}

}  // namespace

void PlayerMoveAi::FixedUpdate() {
    eng::Object& self = *gameObject();
    if (isPlot) {
        SetSpeed(self, speedplot);
        if (PlotSteps::Walk(self, destination, eng::Time::fixedDeltaTime() * speedplot)) {
            SetSpeed(self, 0);
            isPlot = false;
        }
    }
    if (RotisPlot && PlotSteps::Turn(self, Rotdestination, Rotspeedplot)) RotisPlot = false;
}
