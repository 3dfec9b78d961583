#include "items/UseEffects.h"

#include "progression/ProgressionTools.h"
#include "shell/DataManager.h"

void UseEffects::Apply(::Archive& record, const ::Prop& row, LevelUp levelUp) {
    record.Hp += row.Hp;
    if (record.LV < record.MaxLV) GainExperience(record, row.Exp, levelUp);
    AddAndCut(record, row);
}

void UseEffects::GainExperience(::Archive& record, int exp, LevelUp levelUp) {
    record.Exp += exp;
    // An experience bound of 0 or less would be a free level-up on every pass: none is given.
    while (record.MaxExp > 0 && record.Exp >= record.MaxExp) {
        record.Exp -= record.MaxExp;
        RaiseLevel(record, levelUp);
        if (record.LV >= record.MaxLV) {
            record.Exp = 0;
            break;
        }
    }
}

void UseEffects::RaiseLevel(::Archive& record, LevelUp levelUp) {
    record.LV += 1;
    // A level the table lacks keeps the bound and caps of the level before.
    const ::Level* level = Tools::PlayerLvMaxExp(record.LV);
    if (!level) return;
    record.MaxExp = level->Exp;
    record.MaxPlayerPower = level->Ep;
    record.MaxHp = level->Hp;
    record.Hp = record.MaxHp;
    if (levelUp != LevelUp::CapsAttack) return;
    record.Attack = level->Att;
    for (const ::Weapon& weapon : DataManager::_Instance->weapon)
        if (weapon.Id == record.Weapon) record.Attack = level->Att + weapon.Hurt;
}

void UseEffects::AddAndCut(::Archive& record, const ::Prop& row) {
    record.PlayerPower += row.Ep;
    record.Gold += row.Gold;
    record.Crystal += row.Money;
    if (record.Hp > record.MaxHp) record.Hp = record.MaxHp;
    if (record.PlayerPower > record.MaxPlayerPower) record.PlayerPower = record.MaxPlayerPower;
}
