#include "shell/save/AccountFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoticeFromBackup =
    "Your save file could not be read. It was set aside and your last backup was loaded.";
constexpr const char* kNoticeNewGame =
    "Your save file could not be read. It was set aside and a new game was started.";

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

}  // namespace

AccountFile::Text AccountFile::ReadText(const fs::path& path) {
    Text result;
    std::error_code ec;
    result.exists = fs::exists(path, ec) || ec;  // an error here may hide a file: treat as present
    if (!result.exists) return result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    result.readable = !in.bad();
    if (std::string_view(result.text).starts_with(kBom)) result.text.erase(0, kBom.size());
    return result;
}

void AccountFile::KeepBackup(const fs::path& path) {
    // The backup is the old file itself, linked under the backup name, so keeping it costs no copy;
    // the link is made under a temporary name and renamed so an existing backup is replaced whole.
    const fs::path backup = WithSuffix(path, kBackupSuffix);
    const fs::path staged = WithSuffix(backup, ".tmp");
    std::error_code ec;
    fs::remove(staged, ec);
    fs::create_hard_link(path, staged, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, staged, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(staged, backup, ec);
    if (ec) {
        eng::Log::Debug("Save: could not keep the backup " + backup.string() + ": " + ec.message());
        fs::remove(staged, ec);
    }
}

bool AccountFile::WriteText(const fs::path& dir, std::string_view name, std::string_view content,
                            bool flush) {
    const fs::path path = dir / fs::path(name);
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    std::string bytes;
    if (!existed) bytes = kBom;
    bytes += content;
    if (existed) KeepBackup(path);
    const auto written = eng::WriteFileAtomically(path, bytes, flush);
    if (!written.ok) {
        eng::Log::Debug("Save: could not write " + path.string() + ": " + written.error +
                        "; the game goes on and the next save tries again");
        return false;
    }
    return true;
}

std::optional<std::string> AccountFile::ToText(const std::vector<AcctonModel>& accounts) {
    std::string text;
    const auto written = eng::json::Write(accounts, text);
    if (!written.ok) {
        eng::Log::Debug("Save: the account list cannot be written as JSON: " + written.error);
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<AcctonModel>> AccountFile::Parse(std::string_view text,
                                                           std::string* error) {
    std::vector<AcctonModel> accounts;
    const auto read = eng::json::Read(text, accounts);
    if (!read.ok) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    return accounts;
}

std::optional<std::vector<AcctonModel>> AccountFile::ReadList(const fs::path& path, bool* exists) {
    const Text file = ReadText(path);
    *exists = file.exists;
    if (!file.exists) return std::nullopt;
    if (!file.readable) {
        eng::Log::Debug("Save: could not read " + path.string());
        return std::nullopt;
    }
    std::string error;
    auto accounts = Parse(file.text, &error);
    if (!accounts) eng::Log::Debug("Save: " + path.string() + " is not an account list: " + error);
    return accounts;
}

std::string AccountFile::StampOf(const eng::DateTime& utc) {
    const eng::DateTime clock{utc.UtcTicks(), 0, false};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", clock.Year(), clock.Month(),
                  clock.Day(), clock.Hour(), clock.Minute(), clock.Second());
    return text;
}

fs::path AccountFile::SetAside(const fs::path& path, const eng::DateTime& utcNow) {
    const fs::path base = WithSuffix(path, std::string(kCorruptSuffix) + StampOf(utcNow));
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
        std::string suffix = "-";
        suffix += std::to_string(n);
        target = WithSuffix(base, suffix);
    }
    fs::rename(path, target, ec);
    if (ec) {
        eng::Log::Debug("Save: could not set aside " + path.string() + ": " + ec.message());
        return {};
    }
    eng::Log::Debug("Save: set aside the unreadable " + path.string() + " as " + target.string());
    return target;
}

void AccountFile::RemoveLeftovers(const fs::path& dir) {
    // Only this process writes the save file, so at start-up any temporary file beside it is what
    // a save that was cut short left behind.
    const std::string temporary = "." + std::string(kFileName) + ".tmp-";
    const std::string stagedBackup = std::string(kFileName) + std::string(kBackupSuffix) + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(temporary) || name == stagedBackup) {
            std::error_code removeError;
            fs::remove(entry.path(), removeError);
        }
    }
}

AccountFile::Loaded AccountFile::ReadAccounts(const fs::path& dir, const eng::DateTime& utcNow) {
    RemoveLeftovers(dir);
    const fs::path path = dir / fs::path(kFileName);
    const fs::path backup = WithSuffix(path, kBackupSuffix);
    Loaded loaded;
    bool exists = false;
    if (auto accounts = ReadList(path, &exists)) {
        loaded.source = Source::File;
        loaded.accounts = std::move(*accounts);
        return loaded;
    }
    if (exists) SetAside(path, utcNow);
    // Without a main file the backup is still the last good state (a previous start may have set
    // the main file aside and ended before its first save).
    bool backupExists = false;
    if (auto accounts = ReadList(backup, &backupExists)) {
        loaded.source = Source::Backup;
        loaded.accounts = std::move(*accounts);
        loaded.notice = kNoticeFromBackup;
        return loaded;
    }
    if (exists || backupExists) loaded.notice = kNoticeNewGame;
    return loaded;
}

std::vector<AcctonModel> AccountFile::FirstRunAccounts(const std::string& localName,
                                                       const std::string& slotName) {
    AcctonModel local(localName, localName);
    for (int id = 1; id <= 3; ++id) local.AcctonData.emplace_back(id, 0, slotName, 1);
    std::vector<AcctonModel> accounts;
    accounts.push_back(std::move(local));
    return accounts;
}

bool AccountFile::UpdateAccount(std::vector<AcctonModel>& accounts, const AcctonModel& account,
                                const fs::path& dir, bool flush) {
    AcctonModel* found = nullptr;
    for (auto& candidate : accounts) {
        if (candidate.Account == account.Account) {
            found = &candidate;
            break;
        }
    }
    if (!found) return false;
    if (found != &account) *found = account;
    const auto text = ToText(accounts);
    return text && WriteText(dir, kFileName, *text, flush);
}
