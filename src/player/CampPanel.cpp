/*
 * Brings the player figure into the camp and passes the panel's buttons on. CampOut belongs to
 * UiManager although it is defined here; it creates the figure that Find and Use then look up
 * through the hub, while Crouch goes to the HUD.
 */
#include "player/CampPanel.h"

#include "guests/GuestTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/UiManager.h"
#include "world/Joystick.h"
#include "world/TravelTools.h"

ENG_REGISTER(CampPanel)

namespace {

PlayerMoveAi* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
}

}  // namespace

void UiManager::CampOut() {
    // Only one figure at a time: a second tap changes nothing.
    if (player) return;
    eng::Object* marker = eng::CurrentScene().Find(CampPanel::kMarker);
    if (!marker) return;
    const glm::vec3 at = marker->position();
    eng::Object* figure = Tools::PlayerGenerate(at.x, at.y, at.z);
    if (!figure) return;
    eng::Object* stick = eng::CurrentScene().Find(CampPanel::kStick);
    // Without a stick in the scene the figure still comes out, and its end is left as it was.
    if (auto* move = figure->GetComponent<PlayerMoveAi>(); move && stick)
        move->end = stick->GetComponent<::Joystick>();
    Tools::MapFamily();
    Tools::RigOverFigure();
}

void CampPanel::Find() {
    PlayerMoveAi* figure = Figure();
    if (!figure) return;
    figure->FindEB();
    // The hands show what the target is worked with: a rod at a fishing spot.
    Tools::PlayerHold();
}

void CampPanel::Use() {
    if (Figure()) Tools::TalkToTarget();
}

void CampPanel::Crouch() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Skill();
}
