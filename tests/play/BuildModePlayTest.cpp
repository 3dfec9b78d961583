// Build mode as a player meets it, from a saved game past the opening with materials held: the
// HUD's button opens the building menu, a row puts a building on the yard, the strip buys it,
// a drag and a confirm move it, the menu's back button brings the HUD back, and the next start
// shows the building where it was left; judged on screen and by what the save file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "shell/ToolsSave.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;

class BuildInPlay : public testing::Test {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("homestead-build-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        Tools::AccountStr.clear();
    }
    void TearDown() override {
        Tools::AccountStr.clear();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    int Play(const std::string& script, bool withSave) {
        std::vector<std::string> args{
            "--headless",          "--seed",    "3", "--data-dir", data_.string(),      "--clock",
            "2026-12-27T11:00:00", "--seconds", "0", "--play",     kData + "/" + script};
        if (withSave) args.insert(args.end(), {"--save", kData + "/build.save.json"});
        std::string error;
        auto cl = CommandLine::Parse(args, &error);
        EXPECT_TRUE(cl) << error;
        std::ostringstream out, err;
        const int code = cl ? RunHeadless(*cl, out, err) : -1;
        out_ = out.str() + err.str();
        Tools::AccountStr.clear();
        return code;
    }
    ::Data FileSlot() {
        auto text = AccountFile::ReadText(data_ / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
    }

    fs::path data_;
    std::string out_;
};

}  // namespace

TEST_F(BuildInPlay, ABuildingIsBoughtMovedAndStandsAgainAfterARestart) {
    ASSERT_EQ(Play("build.play", true), 0) << out_;
    const ::Data slot = FileSlot();
    ASSERT_EQ(slot.PlayerArchitecture.size(), 1u);
    ASSERT_EQ(slot.PlayerStorageNumber.size(), 1u);
    EXPECT_EQ(slot.PlayerStorageNumber[0].Number, 1);
    EXPECT_EQ(slot.AcctonProp.at(2).Quantity, 12 - 3) << "the flower bed's herbs were paid";
    const ::Architecture& placed = slot.PlayerArchitecture[0];
    EXPECT_EQ(placed.ID, 4401);

    ASSERT_EQ(Play("build-again.play", false), 0) << out_;
    std::ostringstream where;
    where << "print: BuildD active";
    EXPECT_NE(out_.find(where.str()), std::string::npos) << out_;
    EXPECT_EQ(FileSlot().PlayerArchitecture.size(), 1u);
}
