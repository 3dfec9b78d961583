#include "player/PlayerMoveAi.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "world/PlotSteps.h"
#include "world/TravelTools.h"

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

void PlayerMoveAi::StorageLocation() {
    if (!UiManager::_Instance) return;
    ::Archive& record = UiManager::_Instance->PlayerRecord();
    if (record.Hp <= 0) return;
    const glm::vec3 at = gameObject()->localPosition();
    record.PlaceX = at.x;
    record.PlaceY = at.y;
    record.PlaceZ = at.z;
    Tools::SaveAccountInPlay();
}

void PlayerMoveAi::Into() {
    isBusy = true;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Opt = 0;
    isStorageLocation = false;
    StorageLocation();
    Tools::MapShift(gameObject()->name());
}
