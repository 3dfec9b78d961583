/*
 * Runs Fei on a repeating timer, with ke choosing which of the two ToAtt flights comes next.
 */
#include "player/FeiYing.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/ToAtt.h"
#include "shell/UiManager.h"

ENG_REGISTER(FeiYing)

void FeiYing::Start() {
    InvokeRepeating("Fei", kFirst, kEvery);
    // Makes the first eagle a passing one, whatever value the field held before.
    ke = true;
}

void FeiYing::Fei() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->isWhetherAttack) return;
    if (!ke && !hub->player) return;  // a swooping eagle needs the figure
    eng::Object* eagle = eng::Instantiate("Obj/Npc/DaYing");
    if (!eagle) return;
    eagle->SetName("Ying");
    auto* flight = eagle->AddComponent<ToAtt>();
    if (ke) {
        // Scale and flight go together: 0.5 with InitB here, 0.8 with InitA below.
        eagle->SetLocalScale(glm::vec3(kPassingScale));
        flight->InitB();
        ke = false;
    } else {
        eagle->SetLocalScale(glm::vec3(kSwoopingScale));
        flight->InitA();
        ke = true;
    }
    eng::Log::Debug("yingfei");
}
