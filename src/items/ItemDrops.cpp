// Tools: the two-stage drop roll, the opening of a drop group and the older roll.

#include "items/ItemTools.h"
#include "items/PackSlot.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace Tools {

namespace {

constexpr int kRowRoll = 10000;  // a row's roll is 0..9999 against its Ratio
constexpr int kProductRollMin = 1;

bool ProductWins(const ::Product& product) {
    return eng::Random::Shared().Range(kProductRollMin, kRowRoll) <= product.Ratio;
}

}  // namespace

std::optional<::Product> DropOutTWO(int key) {
    const DataManager& tables = *DataManager::_Instance;
    const ::Drop& row = eng::At(tables.drop, key, "Drop");
    if (eng::Random::Shared().Range(0, kRowRoll) > row.Ratio) return std::nullopt;
    const ::Product* product = Rows::FindById(tables.product, row.ProductId);
    if (!product || !ProductWins(*product)) return std::nullopt;
    return *product;
}

void OpenDropGroup(int group, DropOpening how) {
    const std::vector<::Drop>& rows = DataManager::_Instance->drop;
    for (size_t p = 0; p < rows.size(); ++p) {
        if (rows[p].Id != group) continue;
        std::optional<::Product> won = DropOutTWO(static_cast<int>(p));
        if (!won) {
            if (how.logEmpty) eng::Log::Debug("掉落物品不存在！");
            continue;
        }
        if (how.toPetPack)
            PlayerGatherPet(won->PropId, won->Amount);
        else
            PlayerGatherTWO(won->PropId, won->Amount);
        if (how.refresh) PackSlot::RefreshHook();
    }
}

std::optional<::Product> DropOut(int objectId) {
    const DataManager& tables = *DataManager::_Instance;
    for (const ::Config& object : tables.Object) {
        if (object.id != objectId) continue;
        for (const ::Attribute& attribute : tables.attribute) {
            if (attribute.Id != object.AttributeId) continue;
            for (const ::Drop& row : tables.drop) {
                if (static_cast<float>(row.Id) != attribute.DropId) continue;
                // A failed first stage ends the whole roll; a row whose products all fail
                // passes on to the next row.
                if (eng::Random::Shared().Range(0, kRowRoll) > row.Ratio) return std::nullopt;
                for (const ::Product& product : tables.product)
                    if (product.Id == row.ProductId && ProductWins(product)) return product;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Tools
