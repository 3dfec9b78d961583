#pragma once
// The shipped tables read into a holder of their own, for content checks run on them and on
// broken copies; and the problems a check found as one line each.

#include <string>
#include <vector>

#include "platform/scene/Resources.h"
#include "shell/ContentCheck.h"

struct Shipped {
    eng::Resources assets{HOMESTEAD_ASSETS_DIR};
    DataManager tables;
    Shipped() { ContentCheck::ReadTables(assets, tables); }
};

inline std::string Reasons(const std::vector<ContentCheck::Problem>& problems) {
    std::string all;
    for (const auto& p : problems) all += p.file + ": " + p.reason + "\n";
    return all;
}
