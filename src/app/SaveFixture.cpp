/*
 * Turns a save file into the data folder's own save. The file passes a chain of checks first: it
 * must read, parse, hold an account and convert back to text, and no save may be in the way. Each
 * failure leaves through Refuse, so the folder is touched only by the last two steps.
 */
#include "app/SaveFixture.h"

#include <system_error>

#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

bool Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

bool SaveFixture::Install(const fs::path& file, const fs::path& dataDir, std::string* error) {
    const std::string name = "the saved game " + file.string();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return Refuse(error, name + " cannot be read");
    AccountFile::Text text = AccountFile::ReadText(file);
    if (!text.readable) return Refuse(error, name + " cannot be read");
    std::string why;
    auto accounts = AccountFile::Parse(text.text, &why);
    if (!accounts) return Refuse(error, name + " does not read as a save: " + why);
    if (accounts->empty()) return Refuse(error, name + " holds no account");
    // The parsed list is written out again, so the folder gets the game's own form of it, not the
    // file's text.
    auto normal = AccountFile::ToText(*accounts);
    if (!normal) return Refuse(error, name + " cannot be written as a save");
    const fs::path save = dataDir / fs::path(AccountFile::kFileName);
    // An error while looking also refuses; a save that is simply absent leaves ec clear.
    if (fs::exists(save, ec) || ec)
        return Refuse(error,
                      name + ": " + dataDir.string() +
                          " already holds a save; a saved game starts in an empty data folder");
    fs::create_directories(dataDir, ec);
    if (!AccountFile::WriteText(dataDir, AccountFile::kFileName, *normal))
        return Refuse(error, name + " could not be written to " + dataDir.string());
    return true;
}
