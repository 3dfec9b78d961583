// The readers of outside input on a bounded, seeded corpus: every real file of each kind, and
// mutations of it. Run under the sanitizers (the ci preset), any crash, undefined behaviour or
// escaping exception fails the test, with the seed and the case to reproduce it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "Mutator.h"
#include "platform/device/Files.h"
#include "shell/DataManager.h"
#include "shell/TableList.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = HOMESTEAD_ASSETS_DIR;
const fs::path kTests = fs::path(HOMESTEAD_TEST_DATA).parent_path().parent_path();

// Mutated copies of a seed, fewer for large seeds so that each test stays bounded.
int CasesFor(const std::string& seed) {
    constexpr size_t kBytesPerSeed = 8u << 20;
    return int(std::clamp<size_t>(kBytesPerSeed / (seed.size() + 1), 8, 1000));
}

// Runs `target` on the seed itself and on its mutations; stops at the first failure.
void RunCorpus(const std::string& name, const std::string& seed, uint32_t seedNumber,
               const std::function<void(std::string_view)>& target) {
    fuzz::Mutator mutator(seedNumber);
    const int cases = CasesFor(seed);
    for (int i = -1; i < cases; ++i) {
        const std::string input = i < 0 ? seed : mutator.Mutate(seed);
        SCOPED_TRACE(name + ", seed " + std::to_string(seedNumber) + ", case " + std::to_string(i));
        ASSERT_NO_THROW(target(input));
    }
}

std::string Read(const fs::path& file) {
    auto bytes = eng::ReadWholeFile(file);
    EXPECT_TRUE(bytes.has_value()) << file;
    return bytes.value_or("");
}

std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A save like a player's: one account with a played slot and two empty ones.
std::string RealSave() {
    AcctonModel account("1000", "1000");
    account.AcctonDataId = 1;
    for (int id = 1; id <= 3; ++id) account.AcctonData.emplace_back(id, 0, "Slot", 1);
    Data& slot = account.AcctonData[0];
    slot.Type = 1;
    slot.AcctonArchive.emplace_back("Home", 100, 100, 100, 0.5f, 1.6f, 0.5f, 500);
    for (int i = 0; i < 40; ++i) slot.AcctonProp.push_back(AcctonProp{i, i % 5, 0});
    for (int i = 0; i < 20; ++i) slot.completed.push_back(Completed{i, i * 3, i % 2});
    Architecture box;
    box.ID = 7;
    box.UpTime = 12.5;
    box.prop.push_back(AcctonProp{3, 2, 1});
    slot.PlayerArchitecture.push_back(box);
    return AccountFile::ToText({account}).value_or("[]");
}

TEST(Fuzz, TheSaveReaderTakesAnyTextAndWhatItReadsWritesBackTheSame) {
    RunCorpus("save text", RealSave(), 1, fuzz::SaveText);
    RunCorpus("save text", "[]", 2, fuzz::SaveText);
}

TEST(Fuzz, TheStartUpReadOfADamagedSaveFolderNeverFails) {
    const std::string save = RealSave();
    fuzz::Mutator mutator(3);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_NO_THROW(fuzz::SaveFolder(mutator.Mutate(save)));
    }
}

TEST(Fuzz, EveryTableReaderTakesAnyText) {
    const DataManager holder;
    uint32_t seedNumber = 100;
    int tables = 0;
    TableList::ForEach(holder, [&](const char* resource, const auto&) {
        ++tables;
        const fs::path file = kAssets / (std::string(resource) + ".json");
        const std::string seed = fs::exists(file) ? Read(file) : "[{}]";
        RunCorpus(resource, seed, seedNumber++,
                  [&](std::string_view bytes) { fuzz::TableNamed(resource, bytes); });
    });
    EXPECT_EQ(tables, TableList::kCount);
}

TEST(Fuzz, TemplatesAndScenesTakeAnyText) {
    uint32_t seedNumber = 300;
    for (const char* folder : {"Templates", "Scenes"})
        for (const fs::path& file : FilesUnder(kAssets / folder, ".json"))
            RunCorpus(file.filename().string(), Read(file), seedNumber++, fuzz::TemplateOrScene);
}

TEST(Fuzz, PlayScriptsTakeAnyText) {
    uint32_t seedNumber = 500;
    const auto files = FilesUnder(kTests, ".play");
    EXPECT_GE(files.size(), 3u);
    for (const fs::path& file : files)
        RunCorpus(file.filename().string(), Read(file), seedNumber++, fuzz::PlayScript);
}

TEST(Fuzz, TheCommandLineTakesAnyArguments) {
    using namespace std::string_literals;
    const std::string seeds[] = {
        "--headless\0--data-dir\0/tmp/x\0--seconds\0003\0--seed\0007"s,
        "--play\0demo.play\0--clock\0002024-05-17T08:30:00+02:00\0--dev"s,
        "--screenshot\0shot.png\0--assets\0assets\0--help"s,
    };
    uint32_t seedNumber = 700;
    for (const std::string& seed : seeds)
        RunCorpus("command line", seed, seedNumber++, fuzz::CommandLine);
}

}  // namespace
