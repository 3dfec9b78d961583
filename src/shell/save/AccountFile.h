#pragma once
// The save file on disk: the whole account list as one JSON text. Writing never leaves a
// half-written file behind (a crash keeps either the old or the new text), keeps the previous file
// as a backup, and a failed write leaves the old file untouched. A file that cannot be read is set
// aside, the backup is tried, and otherwise the game starts as on a first run.
//
// Plain functions over a directory and an account list, so they run without a scene; the Tools
// functions and UiManager::JsonAccout are thin wrappers over them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "shell/save/AcctonModel.h"

class AccountFile {
public:
    static constexpr std::string_view kFileName = "Accout.txt";
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kCorruptSuffix = ".corrupt-";
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";

    // The text of a file: missing, present but unreadable, or read (without its byte-order mark).
    struct Text {
        bool exists = false;
        bool readable = false;
        std::string text;
    };

    // Where the accounts came from at start-up.
    enum class Source { FirstRun, File, Backup };

    struct Loaded {
        Source source = Source::FirstRun;
        std::vector<AcctonModel> accounts;  // empty on a first run
        std::string notice;                 // for the player; empty when nothing went wrong
    };

    static Text ReadText(const std::filesystem::path& path);

    // Writes `content` as the whole file `name` in `dir`: with a byte-order mark only when the file
    // does not exist yet; an existing file becomes name + ".bak". `flush` puts the text on disk
    // before the file is replaced (off only where losing the last save on power loss is fine).
    // Returns false, logs and leaves the old file as it was when the write fails.
    static bool WriteText(const std::filesystem::path& dir, std::string_view name,
                          std::string_view content, bool flush = true);

    // The compact JSON text of the account list; nullopt (and a log line) when it cannot be
    // written, for example a float that is not a number.
    static std::optional<std::string> ToText(const std::vector<AcctonModel>& accounts);
    static std::optional<std::vector<AcctonModel>> Parse(std::string_view text,
                                                         std::string* error = nullptr);

    // Reads the accounts from `dir`, with the fallbacks described above. `utcNow` names a file
    // that is set aside. Temporary files left by a save that was cut short are removed.
    static Loaded ReadAccounts(const std::filesystem::path& dir, const eng::DateTime& utcNow);

    // The accounts of a first run: the local account, named and with password `localName`, with
    // three empty slots (Id 1, 2, 3, Face 1) called `slotName`.
    static std::vector<AcctonModel> FirstRunAccounts(const std::string& localName,
                                                     const std::string& slotName);

    // Puts `account` in place of the first account of the same name in `accounts` and writes the
    // whole list. Writes nothing when no account has that name. Returns whether the file was
    // written.
    static bool UpdateAccount(std::vector<AcctonModel>& accounts, const AcctonModel& account,
                              const std::filesystem::path& dir, bool flush = true);

    // "20240131T235959Z": a moment on the UTC clock as a file-name part.
    static std::string StampOf(const eng::DateTime& utc);

private:
    static void RemoveLeftovers(const std::filesystem::path& dir);
    static void KeepBackup(const std::filesystem::path& path);
    static std::filesystem::path SetAside(const std::filesystem::path& path,
                                          const eng::DateTime& utcNow);
    static std::optional<std::vector<AcctonModel>> ReadList(const std::filesystem::path& path,
                                                            bool* exists);
};
