#pragma once
// Checks of the shipped content that the code relies on: every table file exists and reads as a
// list of its rows, every table the game reads has rows, and the tables that are read both by id
// and by position keep them equal.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/DataManager.h"

namespace eng {
class Resources;
}

class ContentCheck {
public:
    struct Problem {
        std::string file;
        std::string reason;
    };

    // Reads every table from `assets` into `tables`; a missing or unreadable file is a problem.
    static std::vector<Problem> ReadTables(const eng::Resources& assets, DataManager& tables);
    // Prop, Language, Icon, WorldNpc and Tool: the row at position i has Id i.
    static std::vector<Problem> CheckIdsArePositions(const DataManager& tables);
    // Every table that game code reads (TableList::kReadByGame) has rows, except those whose
    // readers are being built now, which are still empty.
    static std::vector<Problem> CheckReadTablesHaveRows(const DataManager& tables);
    // All of the checks over the assets directory `assetsDir`.
    static std::vector<Problem> CheckAll(const std::filesystem::path& assetsDir);
};
