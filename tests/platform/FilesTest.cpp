/*
 * Checks the file helpers against a real file system: whole-file replacement, reading with a size
 * cap, and opening files that only the player can read. Besides the result, the tests look at what
 * is left on disk, since a failed write must keep the old content and leave no temporary file.
 * Links, pipes, devices and directories are put where a regular file belongs, to show that each is
 * refused with a reason and without blocking.
 */
#include "platform/device/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileSizeLimit.h"
#include "platform/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Names in the directory, to show no temporary file is left behind.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    // A directory iterator gives names in no fixed order, so they are sorted before being
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, WriteReplacesTheWholeFile) {
    ScratchDir dir;
    const fs::path file = dir / "Accout.txt";
    // The length has to be given: there is a NUL after the ninth byte, and without the 14 the
    // string would end there. It shows that content is handled as bytes, not as C text.
    const std::string first("[{\"a\":1}]\0tail", 14);
    // The sizes go from 14 to 2 to 0 bytes, so any tail left over from a longer old file would
    // show. Flushing must make no difference to the content.
    for (bool flush : {true, false}) {
        ASSERT_TRUE(eng::WriteFileAtomically(file, first, flush));
        EXPECT_EQ(eng::ReadWholeFile(file), first);
        ASSERT_TRUE(eng::WriteFileAtomically(file, "[]", flush));
        EXPECT_EQ(eng::ReadWholeFile(file), "[]");
        ASSERT_TRUE(eng::WriteFileAtomically(file, "", flush));
        EXPECT_EQ(eng::ReadWholeFile(file), "");
    }
    // 3 MiB and 17 bytes is no whole number of blocks, so a short last piece has to be handled
    // too.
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
        // The limit applies within this block. 8192 bytes cannot fit in 4096, so the write fails
        // after the old file is already in place, and the checks that follow look at what remains.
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
    // Writing does not create missing parent folders; the caller has to do that first.
    EXPECT_FALSE(fs::exists(dir / "gone"));

    // A directory standing where the file should be is left as it is.
    fs::create_directory(dir / "Accout.txt");
    // The inner file makes the directory non-empty and later proves that its content was not
    // touched.
    ASSERT_TRUE(eng::WriteFileAtomically(dir / "Accout.txt/inner", "keep", false));
    const auto overDir = eng::WriteFileAtomically(dir / "Accout.txt", "x", true);
    EXPECT_FALSE(overDir);
    EXPECT_FALSE(overDir.error.empty());
    EXPECT_EQ(eng::ReadWholeFile(dir / "Accout.txt/inner"), "keep");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Accout.txt"});
}

TEST(Files, ReadingWhatIsNotAFileGivesNothing) {
    ScratchDir dir;
    // No value means there was no file to read, unlike an empty file, which gives an empty string.
    EXPECT_EQ(eng::ReadWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(eng::ReadWholeFile(dir.path()), std::nullopt);
}

// The one reader: only a regular file within the cap is read; whatever else stands at the path is
// refused at once with the reason (a FIFO without a writer and an endless device would otherwise
// stop the game or fill its memory).
TEST(Files, TheReaderTakesRegularFilesWithinTheCapAndRefusesTheRestAtOnce) {
    ScratchDir dir;
    ASSERT_TRUE(eng::WriteFileAtomically(dir / "file", "0123456789", false));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "file", dir / "link");
    fs::create_symlink("/dev/zero", dir / "zero");
    using S = eng::ReadResult::Status;
    // The cap is inclusive: the file has 10 bytes, so a cap of 10 reads it and 9 refuses it.
    // Missing is a status of its own without an error text, so a caller can tell a file that does
    // not exist yet from one that cannot be read. With links followed, the target is what gets
    // judged, so the link to /dev/zero is reported as a device.
    struct Case {
        const char* name;
        size_t cap;
        bool followLinks;
        S status;
        const char* error;
    };
    const Case cases[] = {
        {"file", 10, true, S::Read, ""},
        {"file", 9, true, S::Unreadable, "it is larger than 9 bytes"},
        {"missing", 10, true, S::Missing, ""},
        {".", 10, true, S::Unreadable, "it is a directory"},
        {"fifo", 10, true, S::Unreadable, "it is a pipe"},
        {"zero", 1 << 20, true, S::Unreadable, "it is a device"},
        {"link", 10, true, S::Read, ""},
        {"link", 10, false, S::Unreadable, "it is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.followLinks ? "" : " (links not followed)"));
        const auto read = eng::ReadRegularFile(dir / c.name, c.cap, c.followLinks);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.error, c.error);
        // A refused read hands back no bytes, not even the part that would fit within the cap.
        EXPECT_EQ(read.bytes, c.status == S::Read ? "0123456789" : "");
    }
}

// Whatever the umask, what the game writes is the player's alone; a link standing where a log
// should be is not followed, and a FIFO there is refused without waiting for a reader.
TEST(Files, WrittenFilesArePrivateAndLinksAreNotFollowed) {
    ScratchDir dir;
    const mode_t oldMask = ::umask(0);
    ASSERT_TRUE(eng::WriteFileAtomically(dir / "save", "x", true));
    // The result is a raw descriptor which the caller must close; a negative value means the open
    // failed.
    const int log = eng::OpenPrivateForWriting(dir / "log", false);
    ::umask(oldMask);
    ASSERT_GE(log, 0);
    ::close(log);
    for (const char* name : {"save", "log"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fs::status(dir / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }

    ASSERT_TRUE(eng::WriteFileAtomically(dir / "target", "keep", false));
    fs::create_symlink(dir / "target", dir / "linked.log");
    // Opening without append truncates, so following the link here would empty the target. Both
    // modes must refuse it.
    EXPECT_LT(eng::OpenPrivateForWriting(dir / "linked.log", false), 0);
    EXPECT_LT(eng::OpenPrivateForWriting(dir / "linked.log", true), 0);
    EXPECT_EQ(eng::ReadWholeFile(dir / "target"), "keep");
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
    EXPECT_LT(eng::OpenPrivateForWriting(dir / "fifo.log", true), 0);

    // Truncating and appending keep their meaning.
    for (bool append : {false, true, true}) {
        // The first pass empties the log and writes "ab"; the two appending passes each add two
        // bytes, giving "ababab".
        const int fd = eng::OpenPrivateForWriting(dir / "log", append);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "ab", 2), 2);
        ::close(fd);
    }
    EXPECT_EQ(eng::ReadWholeFile(dir / "log"), "ababab");
}

}  // namespace
