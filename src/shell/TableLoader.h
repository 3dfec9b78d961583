#pragma once
// Loads one configuration table: the text asset at `resource` read as a JSON array of rows.
// A missing asset leaves the list as it was (empty at start-up) and says nothing. A file that is
// not a list of its rows leaves the table empty, says which file and why in the debug log, and the
// caller goes on with the next table: one broken file must not take the others down with it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "shell/TextAsset.h"

class TableLoader {
public:
    template <class Row>
    static void Load(std::string_view resource, std::vector<Row>& list) {
        std::optional<std::string> text = TextAsset::Load(resource);
        if (!text) return;
        std::vector<Row> rows;  // a failed read may leave rows half filled: keep only success
        eng::json::Result result = eng::json::Read(*text, rows);
        if (!result) {
            list.clear();
            LogUnreadable(resource, result.error);
            return;
        }
        list = std::move(rows);
    }

    static void LogUnreadable(std::string_view resource, std::string_view reason);
};
