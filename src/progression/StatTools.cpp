/*
 * Derives the fighting values of the slot's first record from its level, the worn gear and the
 * tool levels. PlayerGearBonus sums the gear's Improve rows, and DerivedAttack adds the level's
 * base and the tools' share to its attack part. PlayerHurt writes all the values and saves;
 * UpdateAttack sets the attack alone and leaves saving to its caller. Values are built anew and
 * not added to the stored ones, so repeated calls do not pile up.
 */
#include "progression/StatTools.h"

#include <numeric>

#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"

namespace Tools {

namespace {

enum GearKind { kWeapon = 1, kSuit = 2, kBack = 3 };
// BonusRow tests AtId as a range from kAttack to kHp, so these values must stay consecutive.
enum Ability { kAttack = 1, kDefense = 2, kHp = 3 };

// The bonus row of a piece of gear at `level`: its ability kind and value.
const ::Improve* BonusRow(const DataManager& tables, int kind, int id, int level) {
    // The first match wins, and rows with another AtId are passed over, so they cannot hide a
    // usable row of the same piece and level.
    for (const ::Improve& row : tables.improve)
        if (row.Type == kind && row.EqId == id && row.Lv == level && row.AtId >= kAttack &&
            row.AtId <= kHp)
            return &row;
    return nullptr;
}

void Add(GearBonus& bonus, const ::Improve& row) {
    if (row.AtId == kAttack) bonus.attack += row.AtNum;
    if (row.AtId == kDefense) bonus.defense += row.AtNum;
    if (row.AtId == kHp) bonus.hp += row.AtNum;
}

// Adds the bonus of the owned piece `id` of `owned` (the first entry with that Id).
template <class Entry>
void AddPiece(GearBonus& bonus, const DataManager& tables, const std::vector<Entry>& owned,
              int kind, int id) {
    const Entry* entry = Rows::FindById(owned, id);
    // A worn id that the slot does not own adds nothing, and neither does an owned piece without a
    // row at its level.
    if (!entry) return;
    if (const ::Improve* row = BonusRow(tables, kind, id, entry->Lv)) Add(bonus, *row);
}

int ToolLevels(const ::Data& slot) {
    return std::accumulate(slot.AcctonTool.begin(), slot.AcctonTool.end(), 0,
                           [](int sum, const ::AcctonTool& tool) { return sum + tool.Lv; });
}

const ::Level* LevelRow(const DataManager& tables, int lv) {
    return Rows::FindBy(tables.level, &::Level::Lv, lv);
}

// The ranges of the weapon in hand, when the slot owns it and the table has it.
void SetRanges(const ::Data& slot, ::Archive& record, const DataManager& tables) {
    // When either lookup fails the record keeps the ranges it had.
    if (!Rows::FindById(slot.AcctonWeapon, record.GearWeapon)) return;
    const ::Weapon* weapon = Rows::FindById(tables.weapon, record.GearWeapon);
    if (!weapon) return;
    record.MinAttRange = weapon->MinRange;
    record.MaxAttRange = weapon->MaxRange;
}

}  // namespace

GearBonus PlayerGearBonus(const ::Data& slot, const DataManager& tables) {
    GearBonus bonus;
    if (slot.AcctonArchive.empty()) return bonus;
    const ::Archive& record = slot.AcctonArchive.front();
    // The Gear fields count here, not the look fields that the tool collection sets, so a new look
    // leaves the bonus unchanged.
    AddPiece(bonus, tables, slot.AcctonWeapon, kWeapon, record.GearWeapon);
    AddPiece(bonus, tables, slot.AcctonSuit, kSuit, record.GearClothing);
    AddPiece(bonus, tables, slot.AcctonBack, kBack, record.GearBack);
    return bonus;
}

int DerivedAttack(const ::Data& slot, const DataManager& tables) {
    const ::Level* level =
        slot.AcctonArchive.empty() ? nullptr : LevelRow(tables, slot.AcctonArchive.front().LV);
    // A level without a row counts as base 0. With base 10, gear 5 and tool levels 2, 0 and 3 at
    // 20 each, the attack is 10 + 5 + 100 = 115.
    const int base = level ? level->Att : 0;
    return base + PlayerGearBonus(slot, tables).attack + kAttackPerToolLevel * ToolLevels(slot);
}

void UpdateAttack(::Data& slot, const DataManager& tables) {
    if (slot.AcctonArchive.empty()) return;
    slot.AcctonArchive.front().Attack = DerivedAttack(slot, tables);
}

void PlayerHurt() {
    ::Data* slot = PlayerCurretData();
    if (!slot || slot->AcctonArchive.empty()) return;
    const DataManager& tables = *DataManager::_Instance;
    ::Archive& record = slot->AcctonArchive.front();
    const GearBonus bonus = PlayerGearBonus(*slot, tables);
    SetRanges(*slot, record, tables);
    const ::Level* level = LevelRow(tables, record.LV);
    record.Attack = DerivedAttack(*slot, tables);
    record.Defense = bonus.defense;
    record.MaxHp = (level ? level->Hp : 0) + bonus.hp;
    // Hit points are cut to the new maximum but not refilled: 80 stays 80 under a maximum of 120
    // and becomes 60 under one of 60.
    if (record.Hp > record.MaxHp) record.Hp = record.MaxHp;
    SaveAccountInPlay();
}

int AbiTypeName(int str) {
    const ::AbiType* row = Rows::FindById(DataManager::_Instance->abitype, str);
    // An unknown id gives 0, which looks the same as a row whose NameTX is 0.
    return row ? row->NameTX : 0;
}

}  // namespace Tools
