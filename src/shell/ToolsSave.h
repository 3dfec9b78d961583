#pragma once
// The save-file helpers of Tools: the account list in "Accout.txt" in the data directory.
// The work is done by AccountFile; these read the folder and the account list from the hubs.

#include <optional>
#include <string>

struct AcctonModel;

namespace Tools {

// Folder of "Accout.txt": the game's data directory.
extern std::string AccountStr;

// AccountStr, taken from the device's data directory the first time it is needed while empty.
const std::string& AccountFolder();

// The whole text of the file `name` in the data directory (without a byte-order mark), or nullopt
// when there is no such file or it cannot be read.
std::optional<std::string> LoadFile(const std::string& name);

// Writes `content` as the whole file `name` in the data directory, safely (see AccountFile).
// Returns false when the write failed; the old file is then as it was.
bool Save(const std::string& name, const std::string& content);

// Puts `account` in place of the account of the same name in DataManager::acc and writes the
// whole list. Writes nothing when no account has that name.
void UpdateAccount(const AcctonModel& account);

// Writes the whole account list (DataManager::acc) to "Accout.txt"; false when it failed.
bool SaveAccounts();

// UpdateAccount of the account in play (DataManager::Curret); nothing when none is in play.
void SaveAccountInPlay();

}  // namespace Tools
