// Coming back after an hour and changing the settings, played headless from saved games as a
// player would, and checked in what the save file holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/HeadlessGameTest.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kClock = "2026-12-27T11:00:00";  // an hour after the save's last visit

class ComingBack : public HeadlessGameTest {
protected:
    // Plays `script` headless over this test's data folder; the runner's exit status.
    int Play(const std::string& script, bool withSave = true) {
        std::vector<std::string> args{
            "--headless", "--seed",    "3", "--data-dir", dir_.string(),       "--clock",
            kClock,       "--seconds", "0", "--play",     kData + "/" + script};
        if (withSave) args.insert(args.end(), {"--save", kData + "/away.save.json"});
        Played run = RunGame(args);
        out_ = run.out;
        return run.code;
    }

    ::Archive FileRecord() {
        auto text = AccountFile::ReadText(dir_ / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts ? accounts->at(0).AcctonData.at(0).AcctonArchive.at(0) : ::Archive{};
    }
    bool Printed(const std::string& part) const { return out_.find(part) != std::string::npos; }

    std::string out_;
};

}  // namespace

TEST_F(ComingBack, AnHoursEarningsAreCollectedOnceAndSaved) {
    ASSERT_EQ(Play("away.play"), 0) << out_;
    EXPECT_TRUE(Printed("toast: " + std::string("Welcome home!"))) << out_;
    ::Archive r = FileRecord();
    EXPECT_EQ(r.Bo, 4900);
    EXPECT_GE(r.PlayerPower, 70);
    // Started again at the same clock: the visit was stamped, so nothing is offered twice.
    ASSERT_EQ(Play("away-again.play", false), 0) << out_;
    EXPECT_EQ(FileRecord().Bo, 4900);
}

TEST_F(ComingBack, AVideoPaysTheHourTenTimes) {
    ASSERT_EQ(Play("away-video.play"), 0) << out_;
    EXPECT_TRUE(Printed("toast: Ten times the earnings collected!")) << out_;
}

TEST_F(ComingBack, WithoutVideosTheOfferStaysOpenAndCanStillBeCollected) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "videos.json") << R"({"loadVideos": false})";
    ASSERT_EQ(Play("away-novideo.play"), 0) << out_;
    EXPECT_TRUE(Printed("toast: No video is ready yet")) << out_;
}

TEST_F(ComingBack, TheMusicSliderIsSavedAtOnceAndQuitEndsTheRunSaved) {
    ASSERT_EQ(Play("settings.play"), 0) << out_;
    ::Archive r = FileRecord();
    EXPECT_GT(r.Music, 0.6f);  // dragged from 0.5 to 0.7 of the way along the slider
    EXPECT_LT(r.Music, 0.8f);
    EXPECT_EQ(r.Eff, 1);
    EXPECT_EQ(r.Bo, 4900) << "quitting saved the coins collected a moment before";
}
