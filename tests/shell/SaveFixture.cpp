/*
 * Gives each save test an empty directory of its own and removes it afterwards. The account lists
 * are built from a coin number, so a test can read the coins back from a file, build the same list
 * again and compare the two as text. The byte helpers go round the save code, to plant or inspect
 * files directly.
 */
#include "SaveFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

void SaveFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "save-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `dir` is taken from `pattern` only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
}

void SaveFixture::TearDown() {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::filesystem::path SaveFixture::BackupPath() const {
    return dir / (std::string(AccountFile::kFileName) + std::string(AccountFile::kBackupSuffix));
}

// A file that cannot be opened gives an empty string.
std::string SaveFixture::ReadBytes(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SaveFixture::WriteBytes(const std::filesystem::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> SaveFixture::FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<AcctonModel> SaveFixture::Accounts(int coins, int slots) {
    AcctonModel account("1", "1");
    account.AcctonDataId = 1;
    for (int id = 1; id <= slots; ++id) {
        Data slot(id, 1, "Home " + std::to_string(id), 1);
        Archive record("Home", 100, 100, 100, 0.5f, 1.6f, 0.5f, 500);
        record.Bo = coins;
        slot.AcctonArchive.push_back(record);
        // A length that changes with the state, so a torn write could not pass for a whole one.
        for (int i = 0; i < coins % 7 + id; ++i) slot.AcctonProp.push_back(AcctonProp{i, coins, 0});
        account.AcctonData.push_back(slot);
    }
    return {account};
}

std::string SaveFixture::TextOf(const std::vector<AcctonModel>& accounts) {
    auto text = AccountFile::ToText(accounts);
    EXPECT_TRUE(text.has_value());
    // EXPECT does not stop the test, so a failed conversion still needs a value to return.
    return text.value_or("");
}
