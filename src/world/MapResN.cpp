/*
 * Passes a point's stock to the component its object's tag calls for, and separately counts units
 * off the saved entry. ResN lowers the saved number alone; Num keeps the value it was given.
 */
#include "world/MapResN.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "player/BotanyInteraction.h"
#include "player/EnemyMoveAi.h"
#include "player/PreyMoveAi.h"
#include "shell/UiManager.h"

ENG_REGISTER(MapResN)

void MapResN::Start() {
    eng::Object& self = *gameObject();
    if (self.CompareTag("Enemy")) {
        if (auto* c = self.GetComponent<EnemyMoveAi>()) c->ResNum = Num;
    } else if (self.CompareTag("Prey")) {
        if (auto* c = self.GetComponent<PreyMoveAi>()) c->ResNum = Num;
    } else if (self.CompareTag("Res")) {
        if (auto* c = self.GetComponent<BotanyInteraction>()) c->ResNum = Num;
    }
}

void MapResN::ResN() {
    ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    if (!slot) return;
    for (::MapPn& entry : slot->mapPn) {
        if (entry.Id != ID) continue;
        // The first entry with this Id is the one counted down: a stock of 1 becomes 0, and 0
        // stays 0.
        entry.Num = std::max(0, entry.Num - 1);
        return;
    }
}
