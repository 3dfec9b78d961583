// The list of tables the game reads, which the content checker holds to having rows, is the list
// of the holder's tables that the game's sources reach, and the checker names each empty one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "common/ShippedTables.h"
#include "platform/device/Files.h"
#include "shell/TableList.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    return eng::ReadWholeFile(file).value_or("");
}

// The code with its comments and literals blanked, so that only real member accesses are seen.
std::string CodeOnly(const std::string& text) {
    std::string code = text;
    for (size_t i = 0; i < code.size(); ++i) {
        size_t end = i;
        if (code.compare(i, 2, "//") == 0) {
            end = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            end = code.find("*/", i + 2);
            if (end != std::string::npos) end += 2;
        } else if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !std::isalnum(code[i - 1])))) {
            for (end = i + 1; end < code.size() && code[end] != code[i]; ++end)
                if (code[end] == '\\') ++end;
            ++end;
        } else {
            continue;
        }
        end = std::min(end, code.size());
        std::fill(code.begin() + i, code.begin() + end, ' ');
        i = end - 1;
    }
    return code;
}

// The names reached as members (`.name`, `->name`, not followed by a call) or as
// `DataManager::name` in the code.
std::set<std::string> MembersUsed(const std::string& code) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> names;
    for (size_t i = 0; i < code.size(); ++i) {
        size_t start;
        if (code[i] == '.') {
            start = i + 1;
        } else if (code.compare(i, 2, "->") == 0) {
            start = i + 2;
        } else if (code.compare(i, 13, "DataManager::") == 0) {
            start = i + 13;
        } else {
            continue;
        }
        while (start < code.size() && std::isspace(static_cast<unsigned char>(code[start])))
            ++start;
        size_t end = start;
        while (end < code.size() && word(code[end])) ++end;
        size_t next = end;
        while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
        if (end > start && (next == code.size() || code[next] != '('))
            names.insert(code.substr(start, end - start));
        i = end > i ? end - 1 : i;
    }
    return names;
}

// The holder's field behind each resource, as TableList visits them.
std::map<std::string, std::string> FieldsByResource() {
    const std::string list = ReadText(fs::path(HOMESTEAD_SOURCE_DIR) / "shell/TableList.h");
    static const std::regex visit(R"rx(visit\("(Json/\w+)", holder\.(\w+)\))rx");
    std::map<std::string, std::string> fields;
    for (std::sregex_iterator it(list.begin(), list.end(), visit), end; it != end; ++it)
        fields[(*it)[1]] = (*it)[2];
    return fields;
}

// Files that handle every table alike (the holder, the loaders, the table list, the content
// checks) and the engine layer, which cannot see the holder.
bool HandlesAllTables(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string path = file.generic_string();
    return path.find("/platform/") != std::string::npos ||
           name.find("ContentCheck") != std::string::npos || name.starts_with("DataManager.") ||
           name == "UiManagerTables.cpp" || name == "TableList.h";
}

// Each resource whose list the game's sources touch as a member (`.list` or `->list`, not a
// call), with the first file that does. A same-named member of another type counts too, which can
// only make the list longer, never let a read table through.
std::map<std::string, std::string> ResourcesReadInSources(
    const std::map<std::string, std::string>& fields) {
    std::map<std::string, std::string> reads;
    for (const auto& entry : fs::recursive_directory_iterator(HOMESTEAD_SOURCE_DIR)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || HandlesAllTables(file)) continue;
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        const std::set<std::string> used = MembersUsed(CodeOnly(ReadText(file)));
        for (const auto& [resource, field] : fields)
            if (!reads.contains(resource) && used.contains(field))
                reads[resource] = fs::relative(file, HOMESTEAD_SOURCE_DIR).generic_string();
    }
    return reads;
}

TEST(TableReads, TheCheckedListIsTheListOfTablesTheSourcesRead) {
    const std::map<std::string, std::string> fields = FieldsByResource();
    ASSERT_EQ(fields.size(), size_t(TableList::kCount));
    const std::map<std::string, std::string> reads = ResourcesReadInSources(fields);
    const std::set<std::string> listed(std::begin(TableList::kReadByGame),
                                       std::end(TableList::kReadByGame));
    for (const auto& [resource, file] : reads)
        EXPECT_TRUE(listed.contains(resource))
            << resource << " is read in src/" << file << ": add it to TableList::kReadByGame";
    for (const std::string& resource : listed)
        EXPECT_TRUE(reads.contains(resource))
            << resource << " is in TableList::kReadByGame but nothing in src/ reads it";
}

TEST(TableReads, TheCheckerNamesEachEmptyTableTheGameReads) {
    Shipped shipped;
    ASSERT_TRUE(ContentCheck::CheckReadTablesHaveRows(shipped.tables).empty())
        << Reasons(ContentCheck::CheckReadTablesHaveRows(shipped.tables));
    shipped.tables.inn.clear();
    shipped.tables.letter.clear();
    shipped.tables.feed.clear();
    shipped.tables.cause.clear();  // read by nothing: may stay empty
    shipped.tables.dropnpc.clear();
    const auto problems = ContentCheck::CheckReadTablesHaveRows(shipped.tables);
    EXPECT_EQ(Reasons(problems),
              "Json/DropNpc: is read by the game but has no rows\n"
              "Json/Inn: is read by the game but has no rows\n"
              "Json/Letter: is read by the game but has no rows\n"
              "Json/Feed: is read by the game but has no rows\n");
}

}  // namespace
