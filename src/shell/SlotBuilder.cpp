/*
 * Builds and updates the parts of a save slot that follow the game's tables. Each list has a rule
 * that pairs a table row with the entry made for it and names the entry's id field; EachList and
 * EachHomeList apply one step to all their lists, and that step is either Fill for a new game or
 * Upgrade for an older save. The player record is made separately, with its figures taken from the
 * level table.
 */
#include "shell/SlotBuilder.h"

#include <algorithm>

#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace {

// One table-aligned list: the entry a new game makes for a row, and the entry's id field.
template <class Row, class Entry>
struct ListRule {
    Entry (*make)(const Row&);
    // A member pointer, because the entry types do not agree on the field's name: TalentData has
    // ID where the others have Id.
    int Entry::*id;
};

template <class Row, class Entry>
void Fill(std::vector<Entry>& list, const std::vector<Row>& rows, ListRule<Row, Entry> rule) {
    // Whatever the list held is dropped, so the result has exactly one entry per row, in table
    // order.
    list.clear();
    list.reserve(rows.size());
    for (const Row& row : rows) list.push_back(rule.make(row));
}

template <class Row, class Entry>
void Upgrade(std::vector<Entry>& list, const std::vector<Row>& rows, ListRule<Row, Entry> rule) {
    // Equal counts are taken as up to date, even where ids no longer match.
    if (list.size() == rows.size()) return;
    // Adds the missing entries and leaves the held ones as they are, progress included. With rows
    // 1, 2, 3 and a list holding 1 and 3, the entry for 2 goes at the end, giving 1, 3, 2, so
    // position in the list need not match the table. Entries whose row is gone stay.
    for (const Row& row : rows) {
        bool held = std::any_of(list.begin(), list.end(),
                                [&](const Entry& e) { return e.*rule.id == row.Id; });
        if (!held) list.push_back(rule.make(row));
    }
}

// A tool's starting level comes from the row's State, unlike weapons, suits and backs, which start
// at level 1 and keep State apart.
constexpr ListRule<::Tool, ::AcctonTool> kTool{
    [](const ::Tool& r) { return ::AcctonTool{.Id = r.Id, .Lv = r.State}; }, &::AcctonTool::Id};
constexpr ListRule<::Weapon, ::AcctonWeapon> kWeapon{
    [](const ::Weapon& r) { return ::AcctonWeapon{.Id = r.Id, .Lv = 1, .State = r.State}; },
    &::AcctonWeapon::Id};
// Fields not named in a rule take their type's own defaults, as with cars, pets, shops and
// families.
constexpr ListRule<::Car, ::AcctonCar> kCar{
    [](const ::Car& r) { return ::AcctonCar{.Id = r.Id, .State = r.State}; }, &::AcctonCar::Id};
constexpr ListRule<::Suit, ::AcctonSuit> kSuit{
    [](const ::Suit& r) { return ::AcctonSuit{.Id = r.Id, .Lv = 1, .State = r.State}; },
    &::AcctonSuit::Id};
constexpr ListRule<::Back, ::AcctonBack> kBack{
    [](const ::Back& r) { return ::AcctonBack{.Id = r.Id, .Lv = 1, .State = r.State}; },
    &::AcctonBack::Id};
constexpr ListRule<::Pet, ::AcctonPet> kPet{
    [](const ::Pet& r) { return ::AcctonPet{.Id = r.Id, .State = r.State}; }, &::AcctonPet::Id};
constexpr ListRule<::Talent, ::TalentData> kTalent{
    [](const ::Talent& r) { return ::TalentData{.ID = r.Id, .Lv = 1, .Exp = 0}; },
    &::TalentData::ID};
constexpr ListRule<::Friend, ::FriendData> kFriend{
    [](const ::Friend& r) {
        // Friends start at level 2, where the other rules that set a fixed level use 1.
        return ::FriendData{.Id = r.Id, .Lv = 2, .Exp = 0, .AskId = 0, .Xin = 0};
    },
    &::FriendData::Id};
constexpr ListRule<::MapReB, ::Completed> kCompleted{
    [](const ::MapReB& r) { return ::Completed{.Id = r.Id, .Npcid = r.NpcId, .State = r.State}; },
    &::Completed::Id};
constexpr ListRule<::MapPron, ::MapPn> kMapPn{
    [](const ::MapPron& r) { return ::MapPn{.Id = r.Id, .Num = r.Num}; }, &::MapPn::Id};
constexpr ListRule<::Prop, ::AcctonProp> kProp{
    [](const ::Prop& r) { return ::AcctonProp{.Id = r.Id, .Quantity = 0, .Num = 0}; },
    &::AcctonProp::Id};
constexpr ListRule<::MakeGroup, ::TrackP> kTrack{
    [](const ::MakeGroup& r) { return ::TrackP{.Id = r.Id, .Num = 0}; }, &::TrackP::Id};

constexpr ListRule<::Product, ::AcctonBook> kBook{
    [](const ::Product& r) { return ::AcctonBook{.Id = r.Id, .state = 0, .lv = 1}; },
    &::AcctonBook::Id};
constexpr ListRule<::Inn, ::ShopInn> kShopInn{[](const ::Inn& r) { return ::ShopInn{.Id = r.Id}; },
                                              &::ShopInn::Id};
constexpr ListRule<::Family, ::MyFamily> kFamily{
    [](const ::Family& r) { return ::MyFamily{.Id = r.Id}; }, &::MyFamily::Id};

// Runs `step` on the lists the save-slot panel keeps beyond those of EachList.
template <class Step>
void EachHomeList(::Data& slot, const DataManager& t, Step step) {
    // These three lists are filled and upgraded by the home methods alone; FillLists and
    // UpgradeLists do not touch them.
    step(slot.AcctonBook, t.product, kBook);
    step(slot.shopinn, t.inn, kShopInn);
    step(slot.myfamily, t.family, kFamily);
}

// Runs `step` on every table-aligned list of the slot, in the order a new game fills them.
template <class Step>
void EachList(::Data& slot, const DataManager& t, Step step) {
    // Filling and upgrading both walk this sequence, so a list added here is covered by both at
    // once.
    step(slot.AcctonTool, t.tool, kTool);
    step(slot.AcctonWeapon, t.weapon, kWeapon);
    step(slot.AcctonCar, t.car, kCar);
    step(slot.AcctonSuit, t.suit, kSuit);
    step(slot.AcctonBack, t.back, kBack);
    step(slot.AcctonPet, t.pet, kPet);
    step(slot.Talentdata, t.talent, kTalent);
    step(slot.Frienddata, t.friend_, kFriend);
    step(slot.completed, t.mapreb, kCompleted);
    step(slot.mapPn, t.mappron, kMapPn);
    step(slot.AcctonProp, t.prop, kProp);
    step(slot.mytrack, t.makegroup, kTrack);
}

}  // namespace

::Archive SlotBuilder::NewRecord(const std::string& name, const DataManager& tables) {
    ::Archive record(name, 100, 100, 100, 0.5f, 1.6f, 0.5f, 500);
    // The level row replaces the constructor's figures for health, power, attack and experience;
    // they stand when the table has no row for the record's level.
    ApplyLevelRow(record, tables);
    return record;
}

void SlotBuilder::ApplyLevelRow(::Archive& record, const DataManager& tables) {
    // The record's LV must be set before the call, since it selects the row. Without a matching
    // row the record is left unchanged.
    const ::Level* row = Rows::FindBy(tables.level, &::Level::Lv, record.LV);
    if (!row) return;
    // Health and power are refilled to the new maximum and experience starts again from 0, so
    // nothing carries over from the level before.
    record.MaxHp = record.Hp = row->Hp;
    record.Exp = 0;
    record.MaxExp = row->Exp;
    record.MaxPlayerPower = record.PlayerPower = row->Ep;
    record.Attack = row->Att;
}

void SlotBuilder::FillLists(::Data& slot, const DataManager& tables) {
    // The generic lambda lets one step serve lists of different types; the template Fill cannot be
    // passed by name alone.
    EachList(slot, tables, [](auto& list, const auto& rows, auto rule) { Fill(list, rows, rule); });
}

void SlotBuilder::UpgradeLists(::Data& slot, const DataManager& tables) {
    // Suits a loaded save, because entries are only added, whereas FillLists would wipe the
    // player's progress.
    EachList(slot, tables,
             [](auto& list, const auto& rows, auto rule) { Upgrade(list, rows, rule); });
}

void SlotBuilder::FillHomeLists(::Data& slot, const DataManager& tables) {
    EachHomeList(slot, tables,
                 [](auto& list, const auto& rows, auto rule) { Fill(list, rows, rule); });
}

void SlotBuilder::UpgradeHomeLists(::Data& slot, const DataManager& tables) {
    // Adds rows missing from the three home lists by the same rule, so a list whose count equals
    // its table's is left alone.
    EachHomeList(slot, tables,
                 [](auto& list, const auto& rows, auto rule) { Upgrade(list, rows, rule); });
}
