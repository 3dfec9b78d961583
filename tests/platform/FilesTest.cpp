#include "platform/device/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Names in the directory, to show no temporary file is left behind.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes every write beyond `bytes` fail with EFBIG for the scope; works for root too, where
// permission tricks do not.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST(Files, WriteReplacesTheWholeFile) {
    ScratchDir dir;
    const fs::path file = dir / "Accout.txt";
    const std::string first("[{\"a\":1}]\0tail", 14);
    for (bool flush : {true, false}) {
        ASSERT_TRUE(eng::WriteFileAtomically(file, first, flush));
        EXPECT_EQ(eng::ReadWholeFile(file), first);
        ASSERT_TRUE(eng::WriteFileAtomically(file, "[]", flush));
        EXPECT_EQ(eng::ReadWholeFile(file), "[]");
        ASSERT_TRUE(eng::WriteFileAtomically(file, "", flush));
        EXPECT_EQ(eng::ReadWholeFile(file), "");
    }
    const std::string big(3 * 1024 * 1024 + 17, 'x');
    ASSERT_TRUE(eng::WriteFileAtomically(file, big, true));
    EXPECT_EQ(eng::ReadWholeFile(file), big);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Accout.txt"});
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    ScratchDir dir;
    const fs::path file = dir / "Accout.txt";
    ASSERT_TRUE(eng::WriteFileAtomically(file, "old", true));
    {
        FileSizeLimit limit(4096);
        const auto result = eng::WriteFileAtomically(file, std::string(8192, 'n'), true);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    }
    EXPECT_EQ(eng::ReadWholeFile(file), "old");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Accout.txt"});
}

TEST(Files, UnwritableTargetsAreErrorsWithTheSystemsReason) {
    ScratchDir dir;
    const auto missingDir = eng::WriteFileAtomically(dir / "gone/Accout.txt", "x", true);
    EXPECT_FALSE(missingDir);
    EXPECT_NE(missingDir.error.find("No such file or directory"), std::string::npos)
        << missingDir.error;
    EXPECT_FALSE(fs::exists(dir / "gone"));

    // A directory standing where the file should be is left as it is.
    fs::create_directory(dir / "Accout.txt");
    ASSERT_TRUE(eng::WriteFileAtomically(dir / "Accout.txt/inner", "keep", false));
    const auto overDir = eng::WriteFileAtomically(dir / "Accout.txt", "x", true);
    EXPECT_FALSE(overDir);
    EXPECT_FALSE(overDir.error.empty());
    EXPECT_EQ(eng::ReadWholeFile(dir / "Accout.txt/inner"), "keep");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Accout.txt"});
}

TEST(Files, ReadingWhatIsNotAFileGivesNothing) {
    ScratchDir dir;
    EXPECT_EQ(eng::ReadWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(eng::ReadWholeFile(dir.path()), std::nullopt);
}

}  // namespace
