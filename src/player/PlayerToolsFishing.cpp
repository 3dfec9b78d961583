/*
 * Gives the player a randomly drawn catch from the fish row of an NpcId, and stretches a rod's
 * "FishWire" line to a given point.
 */
#include "items/ItemTools.h"
#include "platform/core/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Object.h"
#include "player/PlayerTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace Tools {

namespace {

int Column(const ::Fish& row, int column) {
    switch (column) {
        case 1:
            return row.PropA;
        case 2:
            return row.PropB;
        case 3:
            return row.PropC;
        case 4:
            return row.PropD;
        default:
            return row.PropE;
    }
}

}  // namespace

void PlayerFishing(int str) {
    const ::Fish* row = Rows::FindBy(DataManager::_Instance->fish, &::Fish::NpcId, str);
    if (!row) return;
    eng::Random& random = eng::Random::Shared();
    // The upper end of Range is left out, so 1 to 6 picks among the five columns. For the same
    // reason the count uses MaxN + 1: MinN 1 and MaxN 3 give 1, 2 or 3.
    const int item = Column(*row, random.Range(1, 6));
    const int count = random.Range(row->MinN, row->MaxN + 1);
    if (item > 0 && count > 0) PlayerGatherTWO(item, count);
}

void FishWireLine(eng::Object* go, const glm::vec3& end) {
    eng::Object* wire = go ? go->Find("FishWire") : nullptr;
    if (!wire) return;
    wire->SetActive(true);
    if (auto* line = wire->GetComponent<eng::LineRenderer>()) {
        line->useWorldSpace = true;
        line->SetPositions({wire->position(), end});
    }
}

}  // namespace Tools
