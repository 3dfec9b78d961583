#pragma once
// The save file on disk: the whole account list as one JSON text. Writing never leaves a
// half-written file behind (a crash keeps either the old or the new text), and a failed write
// leaves the old file untouched. Beside the file, "Accout.txt.sum" lists the digests of the texts
// written, so damage the JSON reader cannot see (a changed member name) is caught; a file without
// one loads as it reads. Before each save the file in place is read back and checked, and only
// then does it become the newest of a few backup generations, so a damaged file never pushes out
// a good backup. A damaged file is set aside and the backups are tried, newest first; a file that
// exists but cannot be read (no access, not a regular file, too large) is left as it is and
// nothing is written over it for the rest of the run.
//
// Plain functions over a directory and an account list, so they run without a scene; the Tools
// functions and UiManager::JsonAccout are thin wrappers over them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/device/Files.h"
#include "shell/save/AcctonModel.h"

class AccountFile {
public:
    static constexpr std::string_view kFileName = "Accout.txt";
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kCorruptSuffix = ".corrupt-";
    static constexpr std::string_view kDigestSuffix = ".sum";
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Backups kept: "Accout.txt.bak" (the newest), ".bak2", ".bak3".
    static constexpr int kBackupGenerations = 3;
    // A save file larger than this is not read (a real one is well under a megabyte).
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;

    // The text of a file: missing, present but unreadable, or read (without its byte-order mark).
    struct Text {
        bool exists = false;
        bool readable = false;
        std::string text;
        std::string error;  // why it could not be read
    };

    // The outcome of a save: whether there was an account to save, and whether the write held.
    struct Written {
        bool found = false;
        eng::FileResult result;
        explicit operator bool() const { return found && result.ok; }
    };

    // Where the accounts came from at start-up.
    enum class Source { FirstRun, File, Backup };

    struct Loaded {
        Source source = Source::FirstRun;
        std::vector<AcctonModel> accounts;  // empty on a first run
        std::string notice;                 // for the player; empty when nothing went wrong
        bool fileKept = false;  // the file could not be read: nothing is written over it this run
    };

    static Text ReadText(const std::filesystem::path& path);

    // Writes `content` as the whole file `name` in `dir`: with a byte-order mark only when the file
    // does not exist yet, with its digest beside it; an existing file that reads back as written
    // becomes the newest backup. `flush` puts the text on disk before the file is replaced (off
    // only where losing the last save on power loss is fine). A failed write is logged, returned
    // with its reason and leaves the old file as it was; so does a file that was kept at start-up
    // or cannot be read now.
    static eng::FileResult WriteText(const std::filesystem::path& dir, std::string_view name,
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

    // Writes the whole list with `account` in it: as it is when it is an element of `accounts`,
    // else in place of the first account of its name. Writes nothing when no account has that
    // name.
    static Written UpdateAccount(std::vector<AcctonModel>& accounts, const AcctonModel& account,
                                 const std::filesystem::path& dir, bool flush = true);

    // "20240131T235959Z": a moment on the UTC clock as a file-name part.
    static std::string StampOf(const eng::DateTime& utc);

    // The backup of generation 1 (".bak"), 2 (".bak2"), ...; the digest list beside a file.
    static std::filesystem::path BackupOf(const std::filesystem::path& path, int generation);
    static std::filesystem::path DigestOf(const std::filesystem::path& path);

private:
    enum class State { Missing, Unreadable, Damaged, Good };
    struct Checked {
        State state = State::Missing;
        std::string why;     // what was wrong, for the log and the player
        std::string digest;  // of the bytes read
        std::vector<AcctonModel> accounts;
    };

    static void RemoveLeftovers(const std::filesystem::path& dir);
    static Checked Check(const std::filesystem::path& path, bool parse);
    static std::optional<std::vector<std::string>> DigestsBeside(const std::filesystem::path& path);
    static void RotateBackups(const std::filesystem::path& path);
    static std::filesystem::path SetAside(const std::filesystem::path& path,
                                          const eng::DateTime& utcNow);
    static bool FromBackups(const std::filesystem::path& path, Loaded& loaded);
    static std::string NoticeFor(const Checked& main, bool setAside, bool fromBackup);
    static eng::FileResult WriteChecked(const std::filesystem::path& path, std::string_view bytes,
                                        const Checked& current, bool flush);
    static bool& Kept(const std::filesystem::path& path);
};
