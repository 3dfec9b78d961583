// Tools: the two object-drop rolls over "Json/DropNpc".

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "player/DropEnemy.h"
#include "player/DropNpcH.h"
#include "player/LootLifetime.h"
#include "player/LootTools.h"
#include "shell/DataManager.h"
#include "shell/tables/DropNpc.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

constexpr int kRollTop = 10000;  // a row's roll is 0..9999 against its Ratio

enum class Motion { None, Hop, FallFrom3, FallFrom2 };

bool RowDrops(const ::DropNpc& row) {
    return eng::Random::Shared().Range(0, kRollTop) <= row.Ratio;
}

// The row's object at the source's place with its box off; nullptr when it cannot be made (a
// row outside the world-object tables counts as one whose template is missing).
eng::Object* MakeAt(const ::DropNpc& row, const eng::Object& source) {
    const glm::vec3 at = source.position();
    eng::Object* made = nullptr;
    try {
        made = GenerateTWO(0, row.NpcId, at, 0, 0, 0, "", "", "", 0);
    } catch (const eng::OutOfRange& e) {
        eng::Log::Debug("drop row of group " + std::to_string(row.Id) +
                        " makes nothing: " + e.what());
        return nullptr;
    }
    if (!made) return nullptr;
    made->SetPosition(at);
    Loot::EnableBox(*made, false);
    return made;
}

void Throw(const ::DropNpc& row, eng::Object& source, Motion motion) {
    if (motion == Motion::None) return;
    eng::Object* made = MakeAt(row, source);
    if (!made) return;
    if (motion == Motion::Hop) {
        made->AddComponent<DropEnemy>()->go = &source;
        return;
    }
    auto* fall = made->AddComponent<DropNpcH>();
    fall->go = &source;
    fall->p = {0, motion == Motion::FallFrom3 ? 3.0f : 2.0f, 0};
}

Motion ByKind(int type) {
    switch (type) {
        case 1:
            return Motion::Hop;
        case 2:
            return Motion::FallFrom3;
        case 3:
            return Motion::FallFrom2;
        default:
            return Motion::None;
    }
}

template <class ChooseMotion>
void Roll(int group, eng::Object& source, ChooseMotion choose) {
    // A copy of the group first: making an object may run code that reads the tables.
    std::vector<::DropNpc> rows;
    for (const ::DropNpc& row : DataManager::_Instance->dropnpc)
        if (row.Id == group) rows.push_back(row);
    for (const ::DropNpc& row : rows)
        if (RowDrops(row)) Throw(row, source, choose(row));
}

}  // namespace

void DropAllHop(int group, eng::Object& source) {
    Roll(group, source, [](const ::DropNpc&) { return Motion::Hop; });
}

void DropByKind(int group, eng::Object& source) {
    Roll(group, source, [](const ::DropNpc& row) { return ByKind(row.Type); });
}

}  // namespace Tools
