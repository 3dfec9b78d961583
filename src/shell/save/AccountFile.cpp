/*
 * Loads and saves the account list so that a damaged or half-finished file costs as little
 * progress as possible. At start-up ReadAccounts clears leftovers, checks the main file and, where
 * that fails, turns to the backups; later UpdateAccount turns the list into text and hands it to
 * WriteText. Both directions go through Check, whose four states decide whether a file is loaded,
 * rotated into the backups, written over or refused. The flag behind Kept links the two:
 * ReadAccounts sets it for a file it could not read, and WriteText then refuses that path until
 * ReadAccounts runs again.
 */
#include "shell/save/AccountFile.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <system_error>
#include <utility>

#include "platform/core/Digest.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

// Halves of one sentence: NoticeFor joins one of the first two to one of the next two, so their
// endings and beginnings must keep fitting together.
constexpr const char* kNoticeSetAside = "Your save file could not be read. It was set aside and ";
constexpr const char* kNoticeNotSetAside =
    "Your save file could not be read and could not be set aside; ";
constexpr const char* kNoticeBackup = "your last backup was loaded.";
constexpr const char* kNoticeNewGame = "a new game was started.";
constexpr const char* kKeptReason =
    "the save file could not be read at start-up and is kept as it is for this run";

// Digests kept in the list beside the file: the text written and the one it replaced, so either
// file passes whichever moment a save is cut short.
constexpr size_t kDigestLength = 64;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Accepts exactly 64 lower-case hex digits; a line that ends in a carriage return has 65
// characters and is passed over.
bool IsDigest(std::string_view line) {
    if (line.size() != kDigestLength) return false;
    for (char c : line)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

eng::FileResult Failed(std::string error) {
    return eng::FileResult{false, std::move(error)};
}

// Links `from` under the name `to`, replacing `to` whole; a copy where links are not possible.
// A missing `from` removes `to`.
void LinkOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) {
        fs::remove(to, ec);
        return;
    }
    // The link gets a staging name first and is then renamed, since a hard link cannot be created
    // over an existing name. For "Accout.txt.bak" that is ".Accout.txt.bak.tmp-link", which
    // RemoveLeftovers recognises after a crash.
    const fs::path staged = to.parent_path() / ("." + to.filename().string() + ".tmp-link");
    fs::remove(staged, ec);
    fs::create_hard_link(from, staged, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(from, staged, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(staged, to, ec);
    // A lost backup is logged but not reported to the caller, so the save that asked for it goes
    // on.
    if (ec) {
        eng::Log::Debug("Save: could not keep the backup " + to.string() + ": " + ec.message());
        fs::remove(staged, ec);
    }
}

// Renames `from` over `to`; a missing `from` removes `to`.
void MoveOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) {
        fs::remove(to, ec);
        return;
    }
    fs::rename(from, to, ec);
    if (ec)
        eng::Log::Debug("Save: could not move the backup " + from.string() + ": " + ec.message());
}

}  // namespace

// Generation 1 carries no number: 1 gives ".bak", 2 gives ".bak2".
fs::path AccountFile::BackupOf(const fs::path& path, int generation) {
    std::string suffix(kBackupSuffix);
    if (generation > 1) suffix += std::to_string(generation);
    return WithSuffix(path, suffix);
}

fs::path AccountFile::DigestOf(const fs::path& path) {
    return WithSuffix(path, kDigestSuffix);
}

// The flag lives as long as the process and is keyed by the absolute, normalised path, so
// different spellings of one file share it. A path not seen before starts as false, and the
// returned reference can be assigned to.
bool& AccountFile::Kept(const fs::path& path) {
    static std::map<std::string, bool> kept;
    return kept[fs::absolute(path).lexically_normal().string()];
}

AccountFile::Text AccountFile::ReadText(const fs::path& path) {
    eng::ReadResult read = eng::ReadRegularFile(path, kMaxFileBytes);
    Text result;
    result.exists = read.Exists();
    result.readable = read.IsRead();
    result.error = std::move(read.error);
    result.text = std::move(read.bytes);
    // The mark is dropped here because the callers want plain text, while Check hashes the bytes
    // with the mark still in them.
    if (std::string_view(result.text).starts_with(kBom)) result.text.erase(0, kBom.size());
    return result;
}

std::optional<std::vector<std::string>> AccountFile::DigestsBeside(const fs::path& path) {
    const fs::path list = DigestOf(path);
    const eng::ReadResult read = eng::ReadRegularFile(list, 4096);
    if (read.status == eng::ReadResult::Status::Unreadable)
        eng::Log::Debug("Save: cannot read " + list.string() + ": " + read.error);
    // No list is different from a list without a match: nullopt makes Check rely on parsing alone,
    // whereas a list that lacks the file's digest condemns the file.
    if (!read.IsRead()) return std::nullopt;
    std::vector<std::string> digests;
    std::string_view rest = read.bytes;
    while (!rest.empty()) {
        // Without a final newline, find returns npos and the clamp takes the rest as the last
        // line. Two digests make 130 bytes: the first pass ends at 64 and drops 65, the second
        // does the same and leaves nothing.
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (IsDigest(rest.substr(0, end))) digests.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // A list without one digest in it was damaged itself: the file is taken as it reads.
    if (digests.empty()) {
        eng::Log::Debug("Save: " + list.string() + " holds no digest; it is not used");
        return std::nullopt;
    }
    return digests;
}

// Tests run from cheap to costly: presence, readability, digest, then parsing. With `parse` false
// a digest match is enough and `accounts` stays empty, so a caller that needs the list must pass
// true.
AccountFile::Checked AccountFile::Check(const fs::path& path, bool parse) {
    Checked checked;
    eng::ReadResult read = eng::ReadRegularFile(path, kMaxFileBytes);
    if (read.status == eng::ReadResult::Status::Missing) return checked;
    if (read.status == eng::ReadResult::Status::Unreadable) {
        checked.state = State::Unreadable;
        checked.why = std::move(read.error);
        return checked;
    }
    try {
        // Hashes the raw bytes, byte-order mark included, to agree with WriteChecked, which hashes
        // what it puts on disk. A failure to hash counts as unreadable rather than damaged, so the
        // file is neither set aside nor written over.
        checked.digest = eng::Sha256Hex(read.bytes);
    } catch (const std::exception& e) {
        checked.state = State::Unreadable;
        checked.why = e.what();
        return checked;
    }
    const auto digests = DigestsBeside(path);
    if (digests && std::find(digests->begin(), digests->end(), checked.digest) == digests->end()) {
        checked.state = State::Damaged;
        checked.why = "its digest does not match " + DigestOf(path).filename().string();
        return checked;
    }
    checked.state = State::Good;
    // Without a digest list, parsing is the one test left, so it happens even when the caller did
    // not ask for the accounts.
    if (!parse && digests) return checked;
    std::string_view text = read.bytes;
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    std::string error;
    auto accounts = Parse(text, &error);
    if (!accounts) {
        checked.state = State::Damaged;
        checked.why = "it is not an account list: " + error;
        return checked;
    }
    checked.accounts = std::move(*accounts);
    return checked;
}

void AccountFile::RotateBackups(const fs::path& path) {
    // Goes from the oldest down so that no generation is overwritten before it has moved: ".bak2"
    // to ".bak3", then ".bak" to ".bak2". Each digest list travels with its file, otherwise Check
    // would reject the backup.
    for (int generation = kBackupGenerations; generation > 1; --generation) {
        const fs::path older = BackupOf(path, generation);
        const fs::path newer = BackupOf(path, generation - 1);
        MoveOver(DigestOf(newer), DigestOf(older));
        MoveOver(newer, older);
    }
    // The main file is linked, not moved, so it keeps its name until the new text replaces it.
    const fs::path newest = BackupOf(path, 1);
    LinkOver(DigestOf(path), DigestOf(newest));
    LinkOver(path, newest);
}

eng::FileResult AccountFile::WriteChecked(const fs::path& path, std::string_view bytes,
                                          const Checked& current, bool flush) {
    const std::string digest = eng::Sha256Hex(bytes);
    // A damaged file is not rotated, which keeps it from pushing out a good backup. Rotation must
    // come before the writes below, while `path` and its digest list still hold the old save.
    if (current.state == State::Good) RotateBackups(path);
    // The list names the new text and the text in place, so the file passes if the save is cut
    // short before the rename below.
    std::string digests = digest + "\n";
    if (current.state == State::Good) digests += current.digest + "\n";
    // The list goes first. If the save stops between the two writes, the old file still finds its
    // own digest in the second line.
    eng::FileResult written = eng::WriteFileAtomically(DigestOf(path), digests, flush);
    if (written) written = eng::WriteFileAtomically(path, bytes, flush);
    if (!written) return written;
    // Reads the file back, so a write that reported success but left other bytes is still returned
    // as a failure.
    const eng::ReadResult back = eng::ReadRegularFile(path, kMaxFileBytes);
    if (!back.IsRead() || eng::Sha256Hex(back.bytes) != digest)
        return Failed("the file written does not read back as written" +
                      (back.error.empty() ? std::string() : ": " + back.error));
    return written;
}

eng::FileResult AccountFile::WriteText(const fs::path& dir, std::string_view name,
                                       std::string_view content, bool flush) {
    const fs::path path = dir / fs::path(name);
    eng::FileResult written;
    try {
        // A kept file gets a ready-made Unreadable result without touching the disk, so it stays
        // refused even if it has become readable since start-up.
        const Checked current =
            Kept(path) ? Checked{State::Unreadable, kKeptReason, {}, {}} : Check(path, false);
        if (current.state == State::Unreadable) {
            written = Failed("cannot write over " + path.string() + ": " + current.why);
        } else {
            // The mark is added before hashing, so the digest covers it. A damaged file is written
            // over like a good one, only without becoming a backup.
            std::string bytes;
            if (current.state == State::Missing) bytes = kBom;
            bytes += content;
            written = WriteChecked(path, bytes, current, flush);
        }
    } catch (const std::exception& e) {
        written = Failed(e.what());
    }
    if (!written)
        eng::Log::Debug("Save: could not write " + path.string() + ": " + written.error +
                        "; the game goes on and the next save tries again");
    return written;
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

std::string AccountFile::StampOf(const eng::DateTime& utc) {
    // Rebuilds the moment from its UTC ticks with a zero offset, so a time given on a local clock
    // still prints UTC fields.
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
    // Two files set aside within one second would get the same name; the second becomes "...Z-1",
    // the third "...Z-2".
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
    // Only this process writes the save file (the data folder is locked while a game runs), so
    // at start-up any temporary file beside it is what a save that was cut short left behind:
    // ".Accout.txt.tmp-...", ".Accout.txt.sum.tmp-...", ".Accout.txt.bak.tmp-link", ...
    const std::string hidden = "." + std::string(kFileName);
    const std::string stagedBackup = std::string(kFileName) + std::string(kBackupSuffix) + ".tmp";
    std::error_code ec;
    // The error code covers opening the folder, but advancing the iterator in the loop can still
    // throw, hence the catch. A file that cannot be removed is passed over.
    try {
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const std::string name = entry.path().filename().string();
            if ((name.starts_with(hidden) && name.find(".tmp-") != std::string::npos) ||
                name == stagedBackup) {
                std::error_code removeError;
                fs::remove(entry.path(), removeError);
            }
        }
    } catch (const fs::filesystem_error& e) {
        eng::Log::Debug(std::string("Save: cannot list the data folder: ") + e.what());
    }
}

bool AccountFile::FromBackups(const fs::path& path, Loaded& loaded) {
    for (int generation = 1; generation <= kBackupGenerations; ++generation) {
        const fs::path backup = BackupOf(path, generation);
        // Parses in full, since the accounts are taken from this result. A missing generation is
        // skipped without a log line because young saves have fewer than three.
        Checked checked = Check(backup, true);
        if (checked.state == State::Good) {
            loaded.source = Source::Backup;
            loaded.accounts = std::move(checked.accounts);
            return true;
        }
        if (checked.state != State::Missing)
            eng::Log::Debug("Save: the backup " + backup.string() + " is not used: " + checked.why);
    }
    return false;
}

std::string AccountFile::NoticeFor(const Checked& main, bool setAside, bool fromBackup) {
    std::string notice;
    if (main.state == State::Unreadable)
        notice = "Your save file cannot be opened (" + main.why +
                 "). It is left as it is and nothing is saved until the game is started again; ";
    else
        notice = setAside ? kNoticeSetAside : kNoticeNotSetAside;
    return notice + (fromBackup ? kNoticeBackup : kNoticeNewGame);
}

AccountFile::Loaded AccountFile::ReadAccounts(const fs::path& dir, const eng::DateTime& utcNow) {
    RemoveLeftovers(dir);
    const fs::path path = dir / fs::path(kFileName);
    // Clears the flag of an earlier load, so the file is judged afresh.
    Kept(path) = false;
    Loaded loaded;
    Checked main = Check(path, true);
    if (main.state == State::Good) {
        loaded.source = Source::File;
        loaded.accounts = std::move(main.accounts);
        return loaded;
    }
    // No main file is a first start: a backup without its main file is stale (left by a folder
    // that was cleared or copied in part) and is left where it is, unread.
    if (main.state == State::Missing) return loaded;
    bool setAside = false;
    if (main.state == State::Unreadable) {
        eng::Log::Debug("Save: cannot read " + path.string() + " (" + main.why +
                        "); it is kept as it is and not written this run");
        Kept(path) = loaded.fileKept = true;
    } else if (main.state == State::Damaged) {
        eng::Log::Debug("Save: " + path.string() + " is damaged: " + main.why);
        setAside = !SetAside(path, utcNow).empty();
    }
    // If no backup is good, the source stays FirstRun with an empty list, and the non-empty notice
    // is what tells this from a real first start.
    const bool fromBackup = FromBackups(path, loaded);
    loaded.notice = NoticeFor(main, setAside, fromBackup);
    return loaded;
}

std::vector<AcctonModel> AccountFile::FirstRunAccounts(const std::string& localName,
                                                       const std::string& slotName) {
    AcctonModel local(localName, localName);
    // AcctonDataId stays 0, so none of the three slots is current yet.
    for (int id = 1; id <= 3; ++id) local.AcctonData.emplace_back(id, 0, slotName, 1);
    std::vector<AcctonModel> accounts;
    accounts.push_back(std::move(local));
    return accounts;
}

AccountFile::Written AccountFile::UpdateAccount(std::vector<AcctonModel>& accounts,
                                                const AcctonModel& account, const fs::path& dir,
                                                bool flush) {
    // The account itself when it is an element of the list (two accounts may share a name);
    // otherwise the first of its name.
    AcctonModel* found = nullptr;
    // Compares addresses before names: with two accounts called "x", passing the second one saves
    // the second, where a search by name would pick the first.
    for (auto& candidate : accounts)
        if (&candidate == &account) found = &candidate;
    for (auto& candidate : accounts) {
        if (found) break;
        if (candidate.Account == account.Account) found = &candidate;
    }
    Written written;
    if (!found) return written;
    written.found = true;
    // The list in memory changes before the write and keeps the change if the write fails, so the
    // next save carries it.
    if (found != &account) *found = account;
    const auto text = ToText(accounts);
    written.result = text ? WriteText(dir, kFileName, *text, flush)
                          : Failed("the account list holds a value that cannot be written");
    return written;
}
