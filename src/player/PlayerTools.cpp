#include "player/PlayerTools.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {

const ::Toil* PlayerToolsInteraction(int npcId) {
    return Rows::FindBy(DataManager::_Instance->toil, &::Toil::NpcId, npcId);
}

namespace {

void AddBody(eng::Object& figure) {
    eng::Object* body = eng::Instantiate("Obj/Player/Player001", &figure);
    if (!body) {
        eng::Log::Debug("外装不存在");
        return;
    }
    body->SetName("Body");
    body->SetTag("Player");
    auto* animator = body->GetComponent<eng::Animator>();
    if (!animator) animator = body->AddComponent<eng::Animator>();
    animator->SetController("Animator/Player");
    animator->SetBool("Ride", false);
    body->AddComponent<PlayerAction>();
    auto* reach = body->AddComponent<eng::SphereCollider>();
    reach->isTrigger = true;
    const float scale = body->localScale().x != 0 ? body->localScale().x : 1.0f;
    reach->radius = 1.5f / scale;
    body->SetActive(false);
}

}  // namespace

eng::Object* PlayerDz(float x, float y, float z) {
    eng::Object* figure = eng::Instantiate("Obj/Player/Player");
    if (!figure) figure = eng::CurrentScene().CreateObject("Player");
    figure->SetName("Player");
    figure->SetTag("Role");
    figure->SetPosition({x, y, z});
    figure->SetEulerAngles({0, 45, 0});
    auto* move = figure->GetComponent<PlayerMoveAi>();
    if (!move) move = figure->AddComponent<PlayerMoveAi>();
    AddBody(*figure);
    if (UiManager::_Instance) UiManager::_Instance->player = figure;
    return figure;
}

void PlayerHZ() {
    if (!UiManager::_Instance || !UiManager::_Instance->player) return;  // nothing to rebuild
    // A standing figure keeps the models it was made with; the gear's models go on a new one.
}

}  // namespace Tools
