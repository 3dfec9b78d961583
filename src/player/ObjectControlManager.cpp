#include "player/ObjectControlManager.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

ENG_REGISTER(ObjectControlManager)

void ObjectControlManager::AttackPoint() {
    if (ActionId <= 0 || !DataManager::_Instance) return;
    const ::Action* row = Rows::FindById(DataManager::_Instance->action, ActionId);
    if (!row) return;
    const eng::Object* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    const float facing = root->eulerAngles().y;
    const float spots[4] = {row->SpotA, row->SpotB, row->SpotC, row->SpotD};
    for (int i = 0; i < 4; ++i)
        if (spots[i] >= 0) AttackAngles[size_t(i)] = std::fmod(facing + spots[i], 360.0f);
}

void ObjectControlManager::Stochastic() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetFloat("Speed", 0);
    if (!isspeed) return;
    struct Move {
        glm::vec3 way;
        float facing;
    };
    static const Move kMoves[3] = {{{0, 0, 3}, 0}, {{-3, 0, 0}, 270}, {{3, 0, 0}, 90}};
    const Move& move = kMoves[eng::Random::Shared().Range(0, 3)];
    eng::Object* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    root->SetEulerAngles({0, move.facing, 0});
    walkTarget = root->position() + move.way;
    isspeed = false;
}
