/*
 * Runs a small scripted component through the headless runner and checks the printed report and
 * exit code, then checks how malformed play scripts and arguments are rejected. The component only
 * changes child texts, so its timers and routine become visible to the play script through what
 * the scene shows. Registration comes before the run, which lets the demo scene create the
 * component by type.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameApp.h"
#include "app/PlayScript.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace {

// A script that calls itself by name, runs a routine and answers a button binding.
class Beacon : public eng::Script {
    ENG_SCRIPT(Beacon, eng::Script)
    float period = 1.0f;
    ENG_FIELDS(period)

    void Start() override {
        InvokeRepeating("Blink", period, period);
        StartRoutine(Wake());
    }
    // Incremented before it is written, so the first call shows 1 and the expected '4' means four
    // calls.
    void Blink() { SetText("Count", std::to_string(++blinks_)); }
    void Press() {
        SetText("Status", "pressed");
        eng::Log::Debug("Beacon pressed");
    }
    ENG_METHODS(Blink, Press)

private:
    eng::Routine Wake() {
        co_await eng::WaitSeconds(2.0f);
        SetText("Status", "awake");
    }
    // The object needs a child of this name carrying an eng::Text, because both lookup results are
    // dereferenced directly.
    void SetText(const char* child, std::string text) {
        object()->Find(child)->GetComponent<eng::Text>()->text = std::move(text);
    }
    int blinks_ = 0;
};
ENG_REGISTER(Beacon)

}  // namespace

TEST(DemoScene, TheRunnerPlaysAScriptAndReportsFailedExpectations) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless", "--assets", HOMESTEAD_TEST_DATA "/assets", "--play",
                                  HOMESTEAD_TEST_DATA "/demo.play", "--data-dir",
                                  testing::TempDir() + "demo-data", "--seed", "3"},
                                 &error);
    ASSERT_TRUE(cl) << error;
    std::ostringstream out, err;
    int code = RunHeadless(*cl, out, err);
    std::string printed = out.str();
    // A failed expectation makes the runner return 1, so 0 here would mean the deliberate mismatch
    // went unnoticed.
    EXPECT_EQ(code, 1) << printed << err.str();
    EXPECT_NE(printed.find("scene: Demo"), std::string::npos) << printed;
    EXPECT_NE(printed.find("print: Canvas/Beacon/Count active text '4'"), std::string::npos)
        << printed;
    // Only the last expectation is wrong on purpose.
    EXPECT_NE(printed.find("demo.play: line 9)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("demo.play: line 4)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("1 expectation(s) failed"), std::string::npos);
}

TEST(DemoScene, BadPlayScriptsAndArgumentsAreRefusedClearly) {
    std::string error;
    EXPECT_FALSE(ParsePlayScript("wait 1\njump 3\n", &error));
    EXPECT_EQ(error, "line 2: unknown command 'jump'");
    EXPECT_FALSE(ParsePlayScript("expect A colour red", &error));
    EXPECT_FALSE(CommandLine::Parse({"--seed", "x"}, &error));
    EXPECT_FALSE(CommandLine::Parse({"--clock", "yesterday"}, &error));
    EXPECT_FALSE(CommandLine::Parse({"--bogus"}, &error));
    EXPECT_EQ(error, "unknown argument '--bogus'");
}
