/*
 * Feeds arbitrary bytes to the program's parsers. Several targets discard the parser's result,
 * since refusing an input is a fine outcome; SaveText and SaveFolder go on to use what was read. A
 * broken check throws from Require and so leaves the target as an escaping exception.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayScript.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/scene/Template.h"
#include "shell/DataManager.h"
#include "shell/TableList.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

// A data folder of this process, emptied before each input.
const fs::path& Folder() {
    // Made once, on first use. mkdtemp overwrites the six X in place, which is why the pattern is
    // a writable string.
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "homestead-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        return fs::path(pattern);
    }();
    return folder;
}

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

template <class Rows>
void ReadRows(std::string_view bytes) {
    Rows rows;
    (void)eng::json::Read(bytes, rows);
}

}  // namespace

void SaveText(std::string_view bytes) {
    const auto accounts = AccountFile::Parse(bytes);
    if (!accounts) return;
    // Whatever reads as an account list is written (or refused, for a value JSON cannot hold)
    // and reads back to the same list.
    const auto text = AccountFile::ToText(*accounts);
    if (!text) return;
    const auto again = AccountFile::Parse(*text);
    Require(again.has_value(), "a written account list does not read back");
    // Comparing the two texts needs no equality on the account types: a value changed by the
    // second read shows up as different text.
    Require(AccountFile::ToText(*again) == text, "an account list changes when read back");
}

void SaveFolder(std::string_view bytes) {
    const fs::path& dir = Folder();
    // A file left by the previous input could otherwise be read in place of this one.
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const fs::path save = dir / std::string(AccountFile::kFileName);
    Require(bool(eng::WriteFileAtomically(save, bytes, false)), "cannot write the input");
    const auto loaded =
        AccountFile::ReadAccounts(dir, eng::DateTime::FromCivil(2024, 1, 1, 0, 0, 0));
    // Only accounts that came from the save file itself are written back, which runs the update on
    // whatever the damaged text turned into.
    if (loaded.source == AccountFile::Source::File) {
        auto accounts = loaded.accounts;
        if (!accounts.empty()) (void)AccountFile::UpdateAccount(accounts, accounts[0], dir, false);
    }
}

void TableNamed(std::string_view resource, std::string_view bytes) {
    const DataManager holder;
    bool found = false;
    // The holder's list lends only its type: decay strips the const reference, and ReadRows fills
    // a new list of that type.
    TableList::ForEach(holder, [&](const char* name, const auto& list) {
        if (name != resource) return;
        found = true;
        ReadRows<std::decay_t<decltype(list)>>(bytes);
    });
    Require(found, "no such table");
}

void Table(std::string_view bytes) {
    if (bytes.empty()) return;
    // The cast keeps the remainder from going negative: with 71 tables, byte 0xFF picks 255 % 71 =
    // 42, while a signed -1 would match no index.
    const int pick = static_cast<unsigned char>(bytes[0]) % TableList::kCount;
    const DataManager holder;
    int index = 0;
    TableList::ForEach(holder, [&](const char*, const auto& list) {
        if (index++ == pick) ReadRows<std::decay_t<decltype(list)>>(bytes.substr(1));
    });
}

void TemplateOrScene(std::string_view bytes) {
    const std::string text(bytes);
    std::string error;
    (void)eng::Template::Parse(text, "Fuzz", &error);
    (void)eng::Template::ParseScene(text, "Fuzz", &error);
}

void PlayScript(std::string_view bytes) {
    std::string error;
    (void)ParsePlayScript(bytes, &error);
}

void CommandLine(std::string_view bytes) {
    std::vector<std::string> args;
    size_t start = 0;
    // Runs one past the last byte so that the end of input closes the last argument. Bytes a, NUL,
    // b give two arguments; a trailing NUL adds an empty one, and empty input gives a single empty
    // argument.
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\0') {
            args.emplace_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    std::string error;
    (void)::CommandLine::Parse(args, &error);
}

}  // namespace fuzz
