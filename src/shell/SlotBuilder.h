#pragma once
// What a save slot is made of: the player record and owned-thing lists of a new game, built from
// the configuration tables, and the upgrade that brings an older slot up to newer tables. Every
// table-aligned list holds one entry per table row, entry i belonging to row i.

#include <string>

#include "shell/save/Archive.h"
#include "shell/save/Data.h"

class DataManager;

class SlotBuilder {
public:
    // The player record of a new game called `name`, with the level-1 Level row applied.
    static ::Archive NewRecord(const std::string& name, const DataManager& tables);
    // Hit points, experience bound, energy and attack from the Level row of the record's level;
    // a level the table lacks leaves the record as it is.
    static void ApplyLevelRow(::Archive& record, const DataManager& tables);
    // Fills the twelve table-aligned lists of a new game, in order.
    static void FillLists(::Data& slot, const DataManager& tables);
    // For each table-aligned list whose entry count differs from its table's row count, appends
    // an entry, made as a new game makes it, for every row whose Id no entry has.
    static void UpgradeLists(::Data& slot, const DataManager& tables);
    // The lists a game started from the save-slot panel keeps as well: the recipe book (one
    // entry per Product row), the inn's rooms (Inn) and the family (Family); and their upgrade.
    static void FillHomeLists(::Data& slot, const DataManager& tables);
    static void UpgradeHomeLists(::Data& slot, const DataManager& tables);
};
