// Play scripts as scenarios: waiting until something shows, shared steps pulled in by include,
// a saved game to start from, and checks on the save and the debug log. Each case runs the real
// executable's headless path on a script file, as `homestead --play` does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/HeadlessGameTest.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

// Fixture for running script files through RunGame. A test writes its scripts with Write, runs
// them with Play, and then judges the exit code, the two output texts and sometimes the save left
// in the data folder. Scripts, fixtures and data folders share dir_, so the names used within one
// test must not collide.
class Scenario : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        fs::create_directories(dir_);
    }

    // The name may hold subfolders, as in "steps/press.play", and they are created on the way. An
    // existing file is overwritten, which lets the table loops reuse one name for every case. The
    // temporary stream closes at the end of its statement, so the text is on disk before the path
    // is returned.
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path file = dir_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    // The headless game on `script` with the extra arguments; `assets` picks the small test
    // scene or the game's own content. Each run gets a fresh data folder unless told otherwise.
    Played Play(const fs::path& script, std::vector<std::string> extra = {},
                bool gameAssets = false) {
        std::vector<std::string> args{"--headless",    "--seed",    "3", "--play",
                                      script.string(), "--seconds", "0"};
        if (!gameAssets) {
            args.push_back("--assets");
            args.push_back(HOMESTEAD_TEST_DATA "/assets");
        }
        // Only the exact, separate argument "--data-dir" counts as the caller's own folder.
        // Written any other way it would go unnoticed, and a second folder would be added beside
        // it.
        bool hasData = false;
        for (const auto& a : extra) hasData = hasData || a == "--data-dir";
        if (!hasData) {
            args.push_back("--data-dir");
            // The counter rises before it is used, so the first generated folder is data1. Runs
            // that bring their own folder leave it unchanged.
            args.push_back((dir_ / ("data" + std::to_string(++runs_))).string());
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGame(args);
    }

    // Number of the latest generated data folder, which lets a test find the save of a run it gave
    // no folder. GoogleTest builds a new fixture object for each test, so it starts at 0 every
    // time.
    int runs_ = 0;
};

// Plain, case-sensitive substring search. An empty part is found in any text, so tables that use
// "" for a passing case must test for that before calling it.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const std::string kStep50Save = HOMESTEAD_TEST_DATA "/step50.save.json";
const std::string kStep50Play = HOMESTEAD_TEST_DATA "/step50.play";

}  // namespace

// The beacon counts every half second and wakes after 2 s.
TEST_F(Scenario, UntilHoldsAtOnceLaterOrFailsWithWhatItFound) {
    // The counts follow from the beacon's timing: waking after 2 s at one count per half second
    // gives 4, so the wait for "awake" must end with 4 on screen although 5 s are allowed.
    // Messages put the wanted text in single quotes however the script wrote it: 999 becomes
    // '999'.
    struct Case {
        const char* script;
        const char* failure;  // empty: the script passes
    } cases[] = {
        // At once: no frame runs, so the count has not moved.
        {"until Canvas/Beacon/Status text waiting\nexpect Canvas/Beacon/Count text 0\n", ""},
        {"until Canvas/Beacon/PressBtn active true 0\n", ""},
        // Later: it stops on the frame the routine wakes, not at the time allowed.
        {"until Canvas/Beacon/Status text awake 5\nexpect Canvas/Beacon/Count text 4\n", ""},
        {"until Canvas/Beacon/Count text \"3\" 10\nexpect Canvas/Beacon/Status text waiting\n", ""},
        {"until Canvas/Beacon/Count text 5 3\n", ""},
        // Never: the line fails with the state found when the time ran out.
        {"until Canvas/Beacon/Count text 999 3\n",
         "until Canvas/Beacon/Count text '999': after 3 s it shows '5'"},
        {"until Canvas/Beacon/Gone active true 1\n",
         "until Canvas/Beacon/Gone active true: after 1 s it is missing"},
        {"until Canvas/Beacon/PressBtn active false 0.5\n",
         "until Canvas/Beacon/PressBtn active false: after 0.5 s it is active"},
        {"until Canvas/Beacon text awake 0.1\n", "until Canvas/Beacon text 'awake': after 0.1"},
    };
    for (const Case& c : cases) {
        fs::path script = Write("until.play", c.script);
        Played run = Play(script);
        // An empty failure text marks a script that must pass with status 0. With any other text,
        // the unmet wait must give status 1.
        const bool pass = *c.failure == '\0';
        EXPECT_EQ(run.code, pass ? 0 : 1) << c.script << run.out << run.err;
        if (!pass) {
            EXPECT_TRUE(Has(run.out, "FAILED (" + script.string() + ": line 1): " + c.failure))
                << c.script << run.out;
        }
    }
}

// Include paths are taken from the folder of the file that holds the include: main.play names
// steps/wake.play, and that file reaches its neighbour as plain press.play.
TEST_F(Scenario, IncludedStepsRunInPlaceAndFailuresNameTheirOwnFile) {
    Write("steps/wake.play", "until Canvas/Beacon/Status text awake 5\ninclude press.play\n");
    Write("steps/press.play",
          "# presses the beacon's button\ntap Canvas/Beacon/PressBtn\n"
          "expect Canvas/Beacon/Status text pressed\nexpect Canvas/Beacon/Count text 5\n");
    fs::path main = Write("main.play",
                          "include steps/wake.play\nexpect Canvas/Beacon/Status text pressed\n"
                          "include steps/press.play\n");
    Played run = Play(main);
    EXPECT_EQ(run.code, 1) << run.out << run.err;
    // The count is 4 both times the shared step checks it: once per include, each in its file.
    const std::string press = (dir_ / "steps/press.play").string();
    EXPECT_TRUE(Has(run.out, "FAILED (" + press +
                                 ": line 4): expect Canvas/Beacon/Count text "
                                 "'5': it shows '4'"))
        << run.out;
    // The main script's own expect comes after the first failure and still holds, so no failure
    // may carry the main file's name.
    EXPECT_FALSE(Has(run.out, main.string() + ": line")) << run.out;
    // The search above is satisfied by a single message; the total of 2 proves that play went on
    // after the first failure and ran the shared step again.
    EXPECT_TRUE(Has(run.out, "2 expectation(s) failed")) << run.out;
}

// Status 2 means the script was refused, as opposed to status 1 for an expectation that failed
// during play.
TEST_F(Scenario, ScriptsThatCannotBePlayedStopBeforeTheGameWithStatus2) {
    // b.play leads back to a.play through "../loop/a.play", a different spelling of the same file.
    // Comparing the paths as written would miss this loop, because the spelling grows with each
    // round.
    Write("loop/a.play", "wait 0\ninclude b.play\n");
    Write("loop/b.play", "include ../loop/a.play\n");
    Write("self.play", "include self.play\n");
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"include loop/a.play\n", "includes form a loop"},
        {"include self.play\n", "self.play: line 1: include self.play"},
        {"wait 1\ninclude nowhere.play\n", "line 2: include nowhere.play: cannot read"},
        {"include loop\n", "cannot read the play file"},  // a folder
        {"wait inf\n", "line 1: wait needs a number of seconds"},
        {"wait nan\n", "line 1: wait needs"},
        {"wait -1\n", "line 1: wait needs"},
        {"wait 1e10\n", "line 1: wait needs"},
        {"frames 1e10\n", "line 1: frames needs a whole number"},
        {"frames nan\n", "line 1: frames needs"},
        {"frames 2.5\n", "line 1: frames needs"},
        {"# fine\n\nframes 1\nuntil Canvas/Beacon text x inf\n", "line 4: until needs"},
        {"until Canvas/Beacon active maybe\n", "line 1: until needs"},
        {"until Canvas/Beacon active true 1e9\n", "line 1: until needs"},
        {"touch nan 3\n", "line 1: touch needs X Y"},
        {"swipe 0 0 10 10 inf\n", "line 1: swipe needs"},
        {"clock +inf\n", "line 1: clock needs +S"},
        {"seed 0\n", "line 1: seed needs a whole number from 1 to 4294967295"},
        {"seed 2.5\n", "line 1: seed needs"},
        {"seed 4294967296\n", "line 1: seed needs"},
        {"expect save Archive.Bo ~ 3\n", "line 1: expect save needs"},
        {"expect save Data.completed count -1\n", "line 1: expect save needs"},
        {"expect log\n", "line 1: expect log needs"},
        {"save\n", "line 1: save needs a file"},
        {"wait 1\nsave some.json\n", "line 2: save must come before the game runs"},
    };
    for (const Case& c : cases) {
        fs::path script = Write("bad.play", c.script);
        Played run = Play(script);
        EXPECT_EQ(run.code, 2) << c.script << run.out;
        EXPECT_TRUE(Has(run.err, c.message)) << c.script << run.err;
        // Only the folder is compared, because the file named may be an included one, such as
        // self.play, and not bad.play.
        EXPECT_TRUE(Has(run.err, "homestead: " + dir_.string())) << c.script << run.err;
        // This holds even where a good "wait 1" precedes the bad line, so the whole script is
        // checked before its first step runs.
        EXPECT_EQ(run.out, "") << c.script;  // the game never started
    }
}

TEST_F(Scenario, LogLinesAndTheSaveAreCheckedAgainstWhatIsThere) {
    fs::path script = Write("log.play",
                            "expect nolog \"Beacon pressed\"\n"
                            "tap Canvas/Beacon/PressBtn\n"
                            "expect log \"Beacon pressed\"\n"
                            "expect log \"Beacon pressed twice\"\n"
                            "expect nolog \"pressed\"\n"
                            "expect save Archive.Bo == 60\n");
    Played run = Play(script);
    EXPECT_EQ(run.code, 1);
    const std::string at = "FAILED (" + script.string() + ": line ";
    EXPECT_FALSE(Has(run.out, at + "1)")) << run.out;
    EXPECT_FALSE(Has(run.out, at + "3)")) << run.out;
    EXPECT_TRUE(Has(run.out, at + "4): expect log \"Beacon pressed twice\": no line")) << run.out;
    EXPECT_TRUE(Has(run.out, at + "5): expect nolog \"pressed\": the debug log holds it"))
        << run.out;
    // This little scene has no game: nothing is in play to be saved.
    EXPECT_TRUE(Has(run.out, at + "6): expect save Archive.Bo == 60: no account is in play"))
        << run.out;
}

// A home at build step 50 loaded from a saved game buys step 50 with until waits only, from
// --save as from a save line, and the file holds the step bought.
TEST_F(Scenario, AHomeSavedAtStep50BuysStep50) {
    // The save line has to come first, since a save is refused once the game has run. The shared
    // steps then follow by absolute path.
    fs::path viaLine =
        Write("line.play", "save " + kStep50Save + "\ninclude " + kStep50Play + "\n");
    const fs::path dataA = dir_ / "from-flag", dataB = dir_ / "from-line";
    // Each run needs a folder of its own: a saved game is not installed where a save already
    // exists, so the second run would be refused in the first one's folder.
    Played flag = Play(kStep50Play, {"--save", kStep50Save, "--data-dir", dataA.string()}, true);
    Played line = Play(viaLine, {"--data-dir", dataB.string()}, true);
    for (const auto& [run, dir] : {std::pair{flag, dataA}, std::pair{line, dataB}}) {
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_TRUE(Has(run.out, "scene: Main")) << run.out;
        auto text = AccountFile::ReadText(dir / "Accout.txt");
        ASSERT_TRUE(text.readable);
        auto accounts = AccountFile::Parse(text.text);
        ASSERT_TRUE(accounts && accounts->size() == 1);
        const ::Data& slot = accounts->front().AcctonData.at(0);
        // Buying step 50 moves the id on to 51, the next step due.
        EXPECT_EQ(slot.AcctonArchive.at(0).NBuId, 51);
        EXPECT_EQ(slot.AcctonArchive.at(0).Bo, 400);
        EXPECT_EQ(slot.completed.at(15).State, 7);  // the step's workshop stands in its slot
    }
}

TEST_F(Scenario, ExpectSaveComparesNumbersTextsAndCountsByTheFilesNames) {
    struct Case {
        const char* line;
        const char* failure;  // empty: holds
    } cases[] = {
        {"expect save Archive.NBuId == 50", ""},
        {"expect save Archive.NBuId >= 5", ""},
        {"expect save Archive.NBuId < 50", "it is 50"},
        {"expect save Archive.NBuId != 50", "it is 50"},
        {"expect save Archive.NBuId > many", "'many' is not a number"},
        {"expect save Archive.Music == 0.5", ""},
        {"expect save Archive.Light <= 1.6", ""},
        {"expect save Archive.PlayerSence == Main", ""},
        {"expect save Archive.PlayerName == \"Tovek\"", ""},
        {"expect save Archive.PlayerSence != Main", "it is 'Main'"},
        {"expect save Archive.PlayerName < Z", "texts compare by == or !="},
        {"expect save Archive.isMount == false", ""},
        {"expect save Account.Account == 1000", ""},
        {"expect save Account.AcctonData count 1", ""},
        {"expect save Data.completed count 79", ""},
        {"expect save Data.completed count 3", "it holds 79"},
        {"expect save Data.completed.4.State == 1", ""},
        {"expect save Data.completed.99.State == 1", "Data.completed.99: no such entry"},
        {"expect save Data.completed == 1", "it is a list of 79"},
        {"expect save Archive.NBuId count 1", "it is 50, not a list"},
        {"expect save Archive.Nope == 1", "Archive.Nope: no such member"},
        {"expect save Data.completed.4.Nope == 1", "Data.completed.4.Nope: no such member"},
        {"expect save Archive.NBuId.x == 1", "Archive.NBuId is not a record or a list"},
        {"expect save Bank.Bo == 1", "starts at Account, Data or Archive"},
    };
    std::string script = "include " + std::string(HOMESTEAD_ASSETS_DIR) + "/play/enter.play\n";
    for (const Case& c : cases) script += std::string(c.line) + "\n";
    fs::path file = Write("save.play", script);
    // One game serves the whole table, because a failed expect does not stop the script. The
    // overall status is therefore 1, and each case has to be judged by its own message.
    Played run = Play(file, {"--save", kStep50Save}, true);
    EXPECT_EQ(run.code, 1) << run.err;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string at = "FAILED (" + file.string() + ": line " + std::to_string(i + 2) + ")";
        if (*cases[i].failure == '\0') {
            EXPECT_FALSE(Has(run.out, at)) << cases[i].line << "\n" << run.out;
        } else {
            const std::string head = at + ": " + cases[i].line + ": ";
            const size_t start = run.out.find(head);
            // Stops the test here when the message is missing, because substr would throw on a
            // start of npos.
            ASSERT_NE(start, std::string::npos) << cases[i].line << "\n" << run.out;
            // Cuts out this one message up to the end of its line, so that a reason printed for
            // another case cannot satisfy the check. Without a newline, substr simply takes the
            // rest.
            const std::string found = run.out.substr(start, run.out.find('\n', start) - start);
            EXPECT_TRUE(Has(found, cases[i].failure)) << found;
        }
    }
}

TEST_F(Scenario, ASavedGameThatDoesNotReadIsNamedAndNothingIsPlayed) {
    // Writing a file inside it turns saves/folder into a directory, giving a path that exists but
    // cannot be read as a save.
    Write("saves/folder/x", "");
    struct Case {
        const char* name;
        const char* text;  // nullptr: not written
        const char* message;
    } cases[] = {
        {"saves/none.json", nullptr, "cannot be read"},
        {"saves/folder", nullptr, "cannot be read"},
        {"saves/words.json", "a home at step 50", "does not read as a save"},
        {"saves/type.json", "[{\"Account\": 1000}]", "[0].Account: expected"},
        {"saves/empty.json", "[]", "holds no account"},
    };
    fs::path script = Write("enter.play", "wait 1\nexpect Canvas/UpdatePanel active false\n");
    for (const Case& c : cases) {
        fs::path save = dir_ / c.name;
        // Both cases without text skip this: none.json has to stay absent, and the folder already
        // exists.
        if (c.text) Write(c.name, c.text);
        const std::string named = "the saved game " + save.string();
        // From the command line: refused before the game starts.
        Played flag = Play(script, {"--save", save.string()}, true);
        EXPECT_EQ(flag.code, 2) << c.name;
        EXPECT_TRUE(Has(flag.err, named) && Has(flag.err, c.message)) << flag.err;
        EXPECT_EQ(flag.out, "") << c.name;
        // From a script: the line fails and nothing after it is played.
        fs::path viaLine = Write("line.play", "save " + save.string() + "\nwait 1\nexpect no text");
        Played line = Play(viaLine, {}, true);
        // Status 1 and not 2: the script itself is well formed, and the bad file is discovered
        // only when the save line is played.
        EXPECT_EQ(line.code, 1) << c.name << line.err;
        EXPECT_TRUE(Has(line.out, "FAILED (" + viaLine.string() + ": line 1): save: ")) << line.out;
        EXPECT_TRUE(Has(line.out, named) && Has(line.out, c.message)) << line.out;
        // A total of 1 means the save line is the only failure counted, so the expect behind it
        // added none.
        EXPECT_TRUE(Has(line.out, "1 expectation(s) failed")) << line.out;
    }
}

TEST_F(Scenario, ASavedGameNeverReplacesASaveAlreadyInTheDataFolder) {
    const fs::path data = dir_ / "player";
    Played first = Play(
        Write("new.play", "include " + std::string(HOMESTEAD_ASSETS_DIR) + "/play/enter.play\n"),
        {"--data-dir", data.string()}, true);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    auto before = AccountFile::ReadText(data / "Accout.txt");
    // Needed for the comparison at the end, which would prove nothing if there were no readable
    // save to begin with.
    ASSERT_TRUE(before.readable);
    Played fixture = Play(kStep50Play, {"--save", kStep50Save, "--data-dir", data.string()}, true);
    EXPECT_EQ(fixture.code, 2);
    EXPECT_TRUE(Has(fixture.err, "already holds a save")) << fixture.err;
    // The refusal has to come before anything is written: the player's file keeps its text
    // exactly.
    EXPECT_EQ(AccountFile::ReadText(data / "Accout.txt").text, before.text);
}

TEST_F(Scenario, TheSavedPackHoldsOneRecordPerItemForANewGameAndAnOldSave) {
    const fs::path script = HOMESTEAD_TEST_DATA "/pack.play";
    for (const bool oldSave : {false, true}) {
        // The two passes use separate folders, because the new game's save would otherwise block
        // installing the old one.
        const fs::path data = dir_ / (oldSave ? "old" : "new");
        std::vector<std::string> extra{"--data-dir", data.string()};
        if (oldSave)
            extra.insert(extra.end(), {"--save", HOMESTEAD_TEST_DATA "/shortpack.save.json"});
        Played run = Play(script, extra, true);
        ASSERT_EQ(run.code, 0) << run.out << run.err;

        auto text = AccountFile::ReadText(data / "Accout.txt");
        ASSERT_TRUE(text.readable);
        auto accounts = AccountFile::Parse(text.text);
        ASSERT_TRUE(accounts && !accounts->empty());
        const ::Data& slot = accounts->front().AcctonData.at(0);
        // An assertion that ends the test, since the lines below index the list directly.
        ASSERT_EQ(slot.AcctonProp.size(), 252u) << "old save: " << oldSave;
        // Each record's id must equal its position. Tests that look up an item with at(id) depend
        // on this, so a gap or a duplicate would make them read the wrong item.
        for (size_t i = 0; i < slot.AcctonProp.size(); ++i)
            EXPECT_EQ(slot.AcctonProp[i].Id, int(i)) << "old save: " << oldSave;
        // The old save's amounts, 7 of item 0 and 5 of item 2, must stay with their items, while a
        // new game starts with none.
        EXPECT_EQ(slot.AcctonProp[0].Quantity, oldSave ? 7 : 0);
        EXPECT_EQ(slot.AcctonProp[2].Quantity, oldSave ? 5 : 0);
        const ::Archive& record = slot.AcctonArchive.at(0);
        // Checked for the new game only, because the old save brings its own record.
        if (!oldSave) {
            // The level-1 row: experience bound and hit points, energy still 200 of 200.
            EXPECT_EQ(record.MaxExp, 100);
            EXPECT_EQ(record.Hp, 20);
            EXPECT_EQ(record.MaxHp, 20);
            EXPECT_EQ(record.PlayerPower, 200);
            EXPECT_EQ(record.MaxPlayerPower, 200);
        }
    }
}

// A saved home at build step 3 takes its first unlock step from the HUD's button, and the file
// holds the step, the ruin's model and the raised value.
TEST_F(Scenario, TheFirstUnlockStepIsBoughtFromTheHud) {
    const std::string save = HOMESTEAD_TEST_DATA "/unlock.save.json";
    Played run = Play(HOMESTEAD_TEST_DATA "/unlock.play", {"--save", save}, true);
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    // No folder was passed, so Play generated one and runs_ now holds its number: data1 for this
    // single run. The path must therefore be built after the call.
    auto text = AccountFile::ReadText(dir_ / ("data" + std::to_string(runs_)) / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    // Also catches a save that was never written or does not parse, before its contents are read.
    ASSERT_TRUE(accounts);
    const ::Data& slot = accounts->at(0).AcctonData.at(0);
    EXPECT_EQ(slot.AcctonArchive.at(0).NOpId, 2);
    EXPECT_EQ(slot.AcctonArchive.at(0).LV, 2);
    EXPECT_EQ(slot.completed.at(18).Npcid, 14);
}
