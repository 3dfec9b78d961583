// The save file: its format, the first start, the byte-order mark, old files, unreadable files and
// failed writes.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <limits>

#include "SaveFixture.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/json/Json.h"
#include "shell/DataManager.h"
#include "shell/PendingNotices.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

// A fixed time keeps the set-aside file names predictable: every read that passes kNow stamps an
// unreadable file with 20240517T083000Z.
const eng::DateTime kNow = eng::DateTime::FromCivil(2024, 5, 17, 8, 30, 0);

}  // namespace

using SaveFileTest = SaveFixture;

// The two steps of a first start are separate. ReadAccounts on an empty directory only reports
// FirstRun without a notice, and the caller then builds the account with FirstRunAccounts. The
// closing check on the directory covers both, so neither step may create the save file.
TEST_F(SaveFileTest, FirstStartBuildsTheLocalAccountAndWritesNothing) {
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(loaded.source, AccountFile::Source::FirstRun);
    EXPECT_TRUE(loaded.notice.empty());

    const auto accounts = AccountFile::FirstRunAccounts("7", "Empty slot");
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].Account, "7");
    EXPECT_EQ(accounts[0].Passwode, "7");
    EXPECT_EQ(accounts[0].AcctonDataId, 0);
    ASSERT_EQ(accounts[0].AcctonData.size(), 3u);
    // Slot Ids count from 1 while the list index counts from 0, so index 2 holds slot 3.
    for (int i = 0; i < 3; ++i) {
        const Data& slot = accounts[0].AcctonData[i];
        EXPECT_EQ(slot.Id, i + 1);
        EXPECT_EQ(slot.Type, 0);
        EXPECT_EQ(slot.Face, 1);
        EXPECT_EQ(slot.DaName, "Empty slot");
        EXPECT_TRUE(slot.AcctonArchive.empty());
    }
    EXPECT_TRUE(FilesInDir().empty());
}

// WriteText puts the mark in front only when no file exists yet. The second write finds one, so it
// moves the marked bytes to the backup and writes the new text without a mark.
TEST_F(SaveFileTest, ByteOrderMarkOnlyWhenTheFileIsCreated) {
    const std::string first = TextOf(Accounts(1));
    const std::string second = TextOf(Accounts(2));
    ASSERT_TRUE(AccountFile::WriteText(dir, AccountFile::kFileName, first));
    EXPECT_EQ(ReadBytes(SavePath()), std::string(AccountFile::kBom) + first);
    ASSERT_TRUE(AccountFile::WriteText(dir, AccountFile::kFileName, second));
    EXPECT_EQ(ReadBytes(SavePath()), second);
    // The previous file is kept whole, mark and all, as the backup.
    EXPECT_EQ(ReadBytes(BackupPath()), std::string(AccountFile::kBom) + first);

    // Both forms read back to the lists that were written.
    EXPECT_EQ(AccountFile::ReadText(SavePath()).text, second);
    // ReadText strips the mark: the backup's bytes are the mark plus the first text, yet the text
    // returned equals the first text alone.
    EXPECT_EQ(AccountFile::ReadText(BackupPath()).text, first);
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(loaded.source, AccountFile::Source::File);
    EXPECT_EQ(TextOf(loaded.accounts), second);
}

// Exact starts and ends are compared instead of parsed values, so a renamed, reordered or dropped
// member at either end, or added white space, fails here even if the text would still read back.
TEST_F(SaveFileTest, WrittenTextIsCompactWithEveryMemberInOrder) {
    AcctonModel account("1", "1");
    account.AcctonData.emplace_back(1, 0, "A", 1);
    const std::string text = TextOf({account});
    EXPECT_TRUE(text.starts_with(
        R"([{"Account":"1","Passwode":"1","AcctonDataId":0,"AcctonData":[{"Id":1,"Type":0,)"
        R"("DaName":"A","MapId":0,"AcctonMapId":0,"Face":1,"AcctonCurretMap":[],)"
        R"("AcctonArchive":[],"AcctonMap":[],"AcctonSuit":[])"))
        << text;
    EXPECT_TRUE(text.ends_with(R"("myfamily":[],"mytrack":[],"letters":[]}]}])")) << text;

    // A default-constructed Archive shows the defaults in their written form, such as Bo 60 and
    // MCar 3.
    Archive record;
    std::string archive;
    ASSERT_TRUE(eng::json::Write(record, archive));
    EXPECT_TRUE(archive.starts_with(R"({"Account":0,"PlayerName":"","Bo":60,"MCar":3,)"))
        << archive;
    // The default ByTime has no offset, so its text ends after the seconds. A time that carries an
    // offset gets a suffix such as +09:30.
    EXPECT_NE(archive.find(R"("ByTime":"1998-06-06T06:06:06","Eff":0)"), std::string::npos)
        << archive;
    EXPECT_TRUE(archive.ends_with(
        R"("Tra":0,"ReBid":1,"RoomId":1,"GearWeapon":0,"GearClothing":4,"GearBack":0,"GearCar":0})"))
        << archive;
}

// Members absent from the text keep the values their type is constructed with. Here Bo is given
// and becomes 5, while Mbo is absent and stays 32. Changing a default in Archive therefore changes
// what old files load as, not only what new games start with.
TEST_F(SaveFileTest, OldFileMissingMembersReadsBackWithDefaults) {
    const auto accounts =
        AccountFile::Parse(R"([{"Account":"1","AcctonData":[{"Id":2,"Type":1,)"
                           R"("AcctonArchive":[{"PlayerName":"Old","Bo":5}]}]}])");
    ASSERT_TRUE(accounts.has_value());
    const Data& slot = accounts->at(0).AcctonData.at(0);
    EXPECT_EQ(slot.Id, 2);
    EXPECT_TRUE(slot.AcctonProp.empty());
    EXPECT_TRUE(slot.mytrack.empty());
    const Archive& record = slot.AcctonArchive.at(0);
    EXPECT_EQ(record.PlayerName, "Old");
    EXPECT_EQ(record.Bo, 5);
    EXPECT_EQ(record.Mbo, 32);
    EXPECT_EQ(record.MPp, 12);
    EXPECT_EQ(record.Sxd, 1.0f);
    EXPECT_EQ(record.ShortcutB, -1);
    EXPECT_EQ(record.PlayerSence, "Main");
    EXPECT_EQ(record.ByTime, eng::DateTime::FromCivil(1998, 6, 6, 6, 6, 6));
    EXPECT_EQ(record.RoomId, 1);
}

TEST_F(SaveFileTest, ByTimeKeepsItsMomentAndOffset) {
    auto accounts = Accounts(1, 1);
    Archive& record = accounts[0].AcctonData[0].AcctonArchive[0];
    // The offset is given in minutes: 9 * 60 + 30 = 570, written as +09:30.
    record.ByTime = eng::DateTime::FromCivil(2024, 12, 31, 23, 59, 58, 9 * 60 + 30, true);
    const std::string text = TextOf(accounts);
    EXPECT_NE(text.find(R"("ByTime":"2024-12-31T23:59:58+09:30")"), std::string::npos) << text;

    const auto back = AccountFile::Parse(text);
    ASSERT_TRUE(back.has_value());
    const eng::DateTime read = back->at(0).AcctonData.at(0).AcctonArchive.at(0).ByTime;
    EXPECT_EQ(read, record.ByTime);
    // Comparing UTC ticks as well shows that the offset took part in the reading: 23:59:58 at
    // +09:30 is 14:29:58 UTC.
    EXPECT_EQ(read.UtcTicks(), record.ByTime.UtcTicks());
}

// Texts that are not an account list: each is set aside under a stamped name, the backup is used
// when there is a good one, and otherwise the game starts afresh; the player is told either way.
TEST_F(SaveFileTest, UnreadableFileIsSetAsideAndTheBackupTried) {
    const std::string full = TextOf(Accounts(5));
    // The texts fail at different stages: some are empty or cut off and are not complete JSON,
    // while "{}", "[1,2]" and "null" are valid JSON of the wrong shape. The last one has the
    // byte-order mark in front of a cut text.
    const std::vector<std::string> unreadable = {
        "",
        "garbage",
        full.substr(0, full.size() / 2),
        "{}",
        "[1,2]",
        "null",
        std::string(AccountFile::kBom) + "[{\"Account\":",
    };
    const std::string stamp = AccountFile::StampOf(kNow);
    EXPECT_EQ(stamp, "20240517T083000Z");
    const std::string asideName = "Accout.txt.corrupt-" + stamp;
    for (const bool withBackup : {false, true}) {
        for (const auto& bad : unreadable) {
            SCOPED_TRACE("backup " + std::to_string(withBackup) + ", text \"" + bad + "\"");
            // Each round needs an empty directory. All rounds use the same kNow and so the same
            // set-aside name, and a file left from the round before would push the next one to a
            // name with a suffix.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            WriteBytes(SavePath(), bad);
            const std::string backupText = TextOf(Accounts(4));
            if (withBackup) WriteBytes(BackupPath(), backupText);

            const auto loaded = AccountFile::ReadAccounts(dir, kNow);
            // The main file is gone even when the backup was good: reading from the backup does
            // not put it back in the main file's place.
            EXPECT_FALSE(std::filesystem::exists(SavePath()));
            // The set-aside file holds the exact bytes that were found, including a byte-order
            // mark, so nothing of the player's data is lost by the reading.
            EXPECT_EQ(ReadBytes(dir / asideName), bad);
            EXPECT_FALSE(loaded.notice.empty());
            if (withBackup) {
                EXPECT_EQ(loaded.source, AccountFile::Source::Backup);
                EXPECT_EQ(TextOf(loaded.accounts), backupText);
            } else {
                EXPECT_EQ(loaded.source, AccountFile::Source::FirstRun);
                EXPECT_TRUE(loaded.accounts.empty());
            }
        }
    }
}

// Both reads use the same moment, so both want the same stamped name. The second finds it taken
// and gets "-1" added, which leaves the first file's bytes alone.
TEST_F(SaveFileTest, SetAsideNeverReplacesAnEarlierSetAsideFile) {
    WriteBytes(SavePath(), "first");
    AccountFile::ReadAccounts(dir, kNow);
    WriteBytes(SavePath(), "second");
    AccountFile::ReadAccounts(dir, kNow);
    const std::string aside = "Accout.txt.corrupt-" + AccountFile::StampOf(kNow);
    EXPECT_EQ(ReadBytes(dir / aside), "first");
    EXPECT_EQ(ReadBytes(dir / (aside + "-1")), "second");
}

// The backup is consulted only after a main file was found and could not be read. With no main
// file at all, even a good backup is neither loaded nor changed.
TEST_F(SaveFileTest, MissingMainFileIsAFirstStartAndLeavesTheBackupAlone) {
    const std::string backupText = TextOf(Accounts(9));
    WriteBytes(BackupPath(), backupText);
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(loaded.source, AccountFile::Source::FirstRun);
    EXPECT_TRUE(loaded.accounts.empty());
    EXPECT_TRUE(loaded.notice.empty()) << "nothing went wrong: the player is told nothing";
    EXPECT_EQ(ReadBytes(BackupPath()), backupText);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// A write that fails part way (here: the file-size limit) leaves the old file as it was; the
// accounts in memory keep the change and the next save writes it.
TEST_F(SaveFileTest, FailedWriteKeepsTheOldFileAndMemory) {
    auto accounts = Accounts(1);
    ASSERT_TRUE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    const std::string before = ReadBytes(SavePath());

    // The change is made on a copy, so the list can only get it through UpdateAccount.
    AcctonModel changed = accounts[0];
    changed.AcctonData[2].AcctonArchive[0].Bo = 777;
    // The 2000 extra entries make the new text far longer than the old file plus 100 bytes, so the
    // write is sure to hit the limit set below.
    for (int i = 0; i < 2000; ++i) changed.AcctonData[2].AcctonProp.push_back(AcctonProp{i, 1, 0});

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the file-size limit. Ignored, the
    // write returns an error instead, which is the failure wanted here.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without special rights.
    small.rlim_cur = before.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Clearing the log first ties the message checked below to this write.
    eng::Log::Clear();
    // The result is stored and checked later, so that the limit and the signal handler, which hold
    // for the whole process, are back in place before any check reports.
    const bool written = bool(AccountFile::UpdateAccount(accounts, changed, dir));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(eng::Log::Contains("Save: could not write"));
    EXPECT_EQ(ReadBytes(SavePath()), before);
    // UpdateAccount changes the list before it writes, and a failed write does not undo that. The
    // file and the memory differ until the next save succeeds.
    EXPECT_EQ(accounts[0].AcctonData[2].AcctonArchive[0].Bo, 777);

    // The account in memory already carries the change, so passing it again is enough to retry the
    // save.
    ASSERT_TRUE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    ASSERT_EQ(loaded.source, AccountFile::Source::File);
    EXPECT_EQ(TextOf(loaded.accounts), TextOf(accounts));
}

// UpdateAccount first looks for the account in the list. Without a match it returns false before
// touching the disk; with one it replaces that entry and writes the whole list, so the second
// account must be in the file too.
TEST_F(SaveFileTest, UpdateAccountWritesEveryAccountOrNothing) {
    auto accounts = Accounts(1);
    accounts.push_back(AcctonModel("other", "pw"));
    accounts[1].AcctonData.emplace_back(1, 1, "Theirs", 2);

    EXPECT_FALSE(AccountFile::UpdateAccount(accounts, AcctonModel("nobody", "x"), dir));
    EXPECT_TRUE(FilesInDir().empty());

    AcctonModel changed = accounts[0];
    changed.AcctonData[1].AcctonArchive[0].Bo = 42;
    ASSERT_TRUE(AccountFile::UpdateAccount(accounts, changed, dir));
    EXPECT_EQ(accounts[0].AcctonData[1].AcctonArchive[0].Bo, 42);
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(TextOf(loaded.accounts), TextOf(accounts));
}

// JSON has no form for NaN, so the list cannot be turned into text. The refusal comes before any
// file is made, and an existing save would not be replaced by half a text.
TEST_F(SaveFileTest, UnwritableNumberIsRefusedAndNothingWritten) {
    auto accounts = Accounts(1, 1);
    accounts[0].AcctonData[0].AcctonArchive[0].Sxd = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    EXPECT_TRUE(FilesInDir().empty());
}

// UiManager::JsonAccout over the holder's lists, without a scene.
class JsonAccoutTest : public SaveFixture {
protected:
    // The base SetUp must run first because it provides dir. AccountStr, the DataManager instance
    // and the pending notices are shared by the whole program, so the old folder is remembered and
    // notices left by earlier tests are taken out.
    void SetUp() override {
        SaveFixture::SetUp();
        savedFolder = Tools::AccountStr;
        Tools::AccountStr = dir.string();
        DataManager::_Instance = &holder;
        hub.b = "1000";
        PendingNotices::TakeAll();
    }
    // The instance pointer is cleared here because holder is a member of the fixture and is
    // destroyed with it; left set, it would dangle in later tests. The base TearDown comes last.
    void TearDown() override {
        DataManager::_Instance = nullptr;
        Tools::AccountStr = savedFolder;
        PendingNotices::TakeAll();
        SaveFixture::TearDown();
    }

    std::string savedFolder;
    DataManager holder;
    UiManager hub;
};

TEST_F(JsonAccoutTest, FirstStartNamesTheSlotsByText611) {
    for (const bool hasText : {true, false}) {
        SCOPED_TRACE(hasText ? "with text 611" : "without text 611");
        holder.language.clear();
        // A row with another id stands first, so the slot name must be found by id 611 and not by
        // position. Without that row the name falls back to "404".
        holder.language.push_back(Language{610, "Other"});
        if (hasText) holder.language.push_back(Language{611, "Empty slot"});
        hub.JsonAccout();
        // The second round runs on the list the first one filled. Still finding one account shows
        // that JsonAccout replaces the list and does not append to it.
        ASSERT_EQ(holder.acc.size(), 1u);
        EXPECT_EQ(holder.acc[0].Account, "1000");
        EXPECT_EQ(holder.acc[0].Passwode, "1000");
        ASSERT_EQ(holder.acc[0].AcctonData.size(), 3u);
        for (const Data& slot : holder.acc[0].AcctonData)
            EXPECT_EQ(slot.DaName, hasText ? "Empty slot" : "404");
        EXPECT_TRUE(FilesInDir().empty());
        EXPECT_TRUE(PendingNotices::Empty());
    }
}

TEST_F(JsonAccoutTest, ReadsTheFileAndTellsThePlayerWhenItWasUnreadable) {
    auto accounts = Accounts(3);
    // Tools::Save and Tools::LoadFile take bare file names and resolve them against AccountStr,
    // which SetUp pointed at the test's directory.
    ASSERT_TRUE(Tools::Save("Accout.txt", TextOf(accounts)));
    EXPECT_EQ(Tools::LoadFile("Accout.txt"), TextOf(accounts));
    EXPECT_EQ(Tools::LoadFile("missing.txt"), std::nullopt);
    hub.JsonAccout();
    EXPECT_EQ(TextOf(holder.acc), TextOf(accounts));
    EXPECT_TRUE(PendingNotices::Empty());

    // A later save keeps this file as the backup; then the main file is torn.
    holder.acc[0].AcctonData[0].AcctonArchive[0].Bo = 99;
    eng::Notice::Clear();
    Tools::UpdateAccount(holder.acc[0]);
    EXPECT_TRUE(eng::Notice::Has("save", "Accout.txt"));
    WriteBytes(SavePath(), "[{\"Account\":\"1\",\"AcctonData\":[");
    hub.JsonAccout();
    // The backup holds the save from before the last update, so the list goes back to it and the
    // value 99 is lost.
    EXPECT_EQ(TextOf(holder.acc), TextOf(accounts));
    // TakeAll also empties the queue, and exactly one notice is expected for one unreadable file.
    EXPECT_EQ(PendingNotices::TakeAll().size(), 1u);
}
