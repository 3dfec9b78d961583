#pragma once
// Tests that run the game program's headless path (`homestead --headless --play ...`) on a command
// line of their own, each in a fresh folder of its own that is removed again afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameApp.h"
#include "shell/ToolsSave.h"

class HeadlessGameTest : public testing::Test {
protected:
    // What one run of the game ended with and printed.
    struct Played {
        int code = 0;
        std::string out;
        std::string err;
    };

    // `dir_` is named after the test and does not exist yet.
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("homestead-" + std::string(test->test_suite_name()) + "-" +
                std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(dir_);
        Tools::AccountStr.clear();
    }
    void TearDown() override {
        Tools::AccountStr.clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Parses `args` as the game's command line and runs it headless; a command line that does
    // not parse fails the test and ends with -1.
    static Played RunGame(const std::vector<std::string>& args) {
        std::string error;
        auto commandLine = CommandLine::Parse(args, &error);
        EXPECT_TRUE(commandLine) << error;
        std::ostringstream out, err;
        Played run;
        run.code = commandLine ? RunHeadless(*commandLine, out, err) : -1;
        run.out = out.str();
        run.err = err.str();
        Tools::AccountStr.clear();
        return run;
    }

    std::filesystem::path dir_;
};
