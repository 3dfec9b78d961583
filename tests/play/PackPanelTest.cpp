// The pack as a player meets it: opened from the HUD of a saved game holding items, paged,
// an item used from its row, and the capacity raised by a video; checked on screen, in the
// analytics file and in what the save file holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/HeadlessGameTest.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kRows = "Canvas/PackPanel/Bg/Pack/Scroll View/Viewport/Content/";

class PackInPlay : public HeadlessGameTest {
protected:
    int Play(const std::string& script, const std::string& save, bool dev = false) {
        std::vector<std::string> args{
            "--headless",          "--seed",    "3", "--data-dir", dir_.string(),        "--clock",
            "2026-12-27T11:00:00", "--seconds", "0", "--play",     kData + "/" + script, "--save",
            kData + "/" + save};
        if (dev) args.push_back("--dev");
        Played run = RunGame(args);
        out_ = run.out;
        return run.code;
    }

    ::Data FileSlot() {
        auto text = AccountFile::ReadText(dir_ / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
    }
    std::string Analytics() const {
        std::ifstream in(dir_ / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Printed(const std::string& part) const { return out_.find(part) != std::string::npos; }

    std::string out_;
};

}  // namespace

TEST_F(PackInPlay, PagesAnItemUseAndACapacityVideo) {
    ASSERT_EQ(Play("pack-panel.play", "pack.save.json"), 0) << out_;
    // Page 1 in item order with the counts; item 25 belongs to page 2.
    for (const auto& [row, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Item0/Quantity", "7"}, {"Item2/Quantity", "5"}, {"Item25/Quantity", "4"}})
        EXPECT_TRUE(Printed("print: " + kRows + row + " active text '" + shown + "'"))
            << row << "\n"
            << out_;
    EXPECT_TRUE(Printed("print: " + kRows + "Item25 is missing")) << out_;
    EXPECT_TRUE(Printed("print: " + kRows + "Item0 is missing")) << out_;
    // The tap selected the row and showed the item's name; the use left the selection on it.
    EXPECT_TRUE(Printed("print: " + kRows + "Item41/Name active text 'Apple pie'")) << out_;
    EXPECT_TRUE(Printed("print: Canvas/PropShowPanel/Bg/Name active text 'Apple pie'")) << out_;
    EXPECT_TRUE(Printed("print: " + kRows + "Item41/Quantity active text '2'")) << out_;
    EXPECT_TRUE(Printed("print: " + kRows + "Item41/Image active")) << out_;
    EXPECT_TRUE(Printed("toast: The pack has grown")) << out_;
    const std::string analytics = Analytics();
    EXPECT_NE(analytics.find("chargeRequest"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("BBKR"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("chargeSuccess"), std::string::npos) << analytics;
    const ::Data slot = FileSlot();
    EXPECT_EQ(slot.AcctonArchive.at(0).GridNumber, 550);
    EXPECT_EQ(slot.AcctonProp.at(41).Quantity, 2);
    EXPECT_EQ(slot.AcctonProp.at(0).Quantity, 7);
}

TEST_F(PackInPlay, TheCapacityOfferDependsOnTheEnvironmentAndTheCap) {
    ASSERT_EQ(Play("pack-panel-dev.play", "pack.save.json", true), 0) << out_;
    EXPECT_EQ(Analytics().find("BBKR"), std::string::npos);
    fs::remove_all(dir_);
    ASSERT_EQ(Play("pack-panel-full.play", "fullpack.save.json"), 0) << out_;
    EXPECT_TRUE(Printed("toast: The pack is as big as it gets")) << out_;
    EXPECT_EQ(Analytics().find("BBKR"), std::string::npos) << Analytics();
}
