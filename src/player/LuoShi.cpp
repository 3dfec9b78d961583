/*
 * A repeating timer, armed once at start, creates each rock and readies its ToAtt. Every tick
 * checks the attack switch itself, so the timer runs on while attacks are off.
 */
#include "player/LuoShi.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/ToAtt.h"
#include "shell/UiManager.h"

ENG_REGISTER(LuoShi)

void LuoShi::Start() {
    InvokeRepeating("Luo", kFirst, kEvery);
}

void LuoShi::Luo() {
    if (!UiManager::_Instance || !UiManager::_Instance->isWhetherAttack) return;
    eng::Object* rock = eng::Instantiate("Obj/Npc/DaShi");
    if (!rock) return;
    rock->SetName("Shi");
    rock->AddComponent<ToAtt>()->ShiInit();
    eng::Log::Debug("Luo");
}
