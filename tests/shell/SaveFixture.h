#pragma once
// A fresh data directory per test and the small helpers the save tests share.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/save/AccountFile.h"
#include "shell/save/AcctonModel.h"

class SaveFixture : public ::testing::Test {
public:
    // One account with `slots` used slots; `coins` tells the states apart.
    static std::vector<AcctonModel> Accounts(int coins, int slots = 3);
    static std::string TextOf(const std::vector<AcctonModel>& accounts);

protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path SavePath() const { return dir / std::string(AccountFile::kFileName); }
    std::filesystem::path BackupPath() const;
    std::string ReadBytes(const std::filesystem::path& path) const;
    void WriteBytes(const std::filesystem::path& path, const std::string& bytes) const;
    std::vector<std::string> FilesInDir() const;

    std::filesystem::path dir;
};
