// The analytics file on disk: one line a report, the player's alone, and never growing without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/TestEngine.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/services/AnalyticsRecorder.h"

namespace fs = std::filesystem;

TEST(AnalyticsFile, AFullFileBecomesTheOneOldFileAndANewOneIsBegun) {
    TestEngine t;
    const fs::path file = t->device().DataDir() / eng::AnalyticsRecorder::kFileName;
    const fs::path old = fs::path(file.string() + eng::AnalyticsRecorder::kOldSuffix);
    eng::AnalyticsRecorder& recorder = eng::AnalyticsRecorder::Shared();
    recorder.SetLevel(2);
    const std::string firstLine = eng::ReadWholeFile(file).value_or("");
    EXPECT_TRUE(firstLine.starts_with(R"({"event":"level")") && firstLine.ends_with("}\n"))
        << firstLine;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Filled to the cap: the next report starts a new file and the full one is kept whole.
    const std::string full(eng::AnalyticsRecorder::kMaxFileBytes, 'x');
    std::ofstream(old) << "the older file";
    std::ofstream(file, std::ios::trunc) << full;
    recorder.SetLevel(3);
    EXPECT_EQ(eng::ReadWholeFile(old), full);
    const std::string fresh = eng::ReadWholeFile(file).value_or("");
    EXPECT_NE(fresh.find("\"level\":3"), std::string::npos) << fresh;
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 1);

    // A link standing in the file's place is not written through.
    fs::remove(file);
    std::ofstream(t->device().DataDir() / "elsewhere") << "keep";
    fs::create_symlink(t->device().DataDir() / "elsewhere", file);
    recorder.SetLevel(4);
    EXPECT_EQ(eng::ReadWholeFile(t->device().DataDir() / "elsewhere"), "keep");
    recorder.Clear();
}
