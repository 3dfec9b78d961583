/*
 * Checks where the game keeps its data, the device id stored there, and the dev and quit switches.
 * Building a Device leaves the disk alone; the folder appears when DataDir is asked for, and
 * DeviceId reads the stored id or writes a new one. Tests that touch the disk work in scratch
 * folders, and a second Device on the same path plays the part of the next run.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/ScratchDir.h"
#include "platform/device/Files.h"

namespace fs = std::filesystem;

namespace {

TEST(Device, DataDirComesFromTheSettingThenXdgThenHome) {
    struct Case {
        const char* explicitDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The explicit setting is used as it stands, while the other two get the game's folder added.
    // The XDG value counts only if it is set, not empty and absolute; otherwise the path is built
    // from home.
    const Case cases[] = {
        {"/d/given", "/xdg", "/home/u", "/d/given"},
        {"", "/xdg", "/home/u", "/xdg/homestead"},
        {"", nullptr, "/home/u", "/home/u/.local/share/homestead"},
        {"", "", "/home/u", "/home/u/.local/share/homestead"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/homestead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(eng::Device::ResolveDataDir(c.explicitDir, c.xdg, c.home), fs::path(c.expected));
    }
}

TEST(Device, DataDirIsCreatedWhenFirstAskedFor) {
    ScratchDir scratch;
    const fs::path dir = scratch / "a/b/data";
    eng::Device device(dir);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(device.DataDir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST(Device, TheDataFolderAndTheDeviceIdAreThePlayersAlone) {
    ScratchDir scratch;
    const fs::path dir = scratch / "a/data";
    // With a mask of 0 nothing is taken off the requested modes, so the permissions checked below
    // are the code's own doing. The mask belongs to the whole process, so it is put back before
    // the checks.
    const mode_t oldMask = ::umask(0);
    eng::Device device(dir);
    device.DeviceId();
    ::umask(oldMask);
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "device-id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Device, DeviceIdIsMadeOnceAndKept) {
    ScratchDir scratch;
    const std::string id = eng::Device(scratch.path()).DeviceId();
    EXPECT_TRUE(eng::Device::IsDeviceId(id)) << id;
    // This is a new Device, so an equal id can only have come from the file.
    EXPECT_EQ(eng::Device(scratch.path()).DeviceId(), id);

    ScratchDir other;
    EXPECT_NE(eng::Device(other.path()).DeviceId(), id);
}

TEST(Device, ADamagedDeviceIdFileIsReplaced) {
    // A valid id is exactly 32 lower-case hex digits. These include one of 31 digits, one of 33,
    // one in capitals, and one of 32 characters with a space among them.
    const char* damaged[] = {"",
                             "\n",
                             "not an id",
                             "0123456789abcdef0123456789abcde",
                             "0123456789abcdef0123456789abcdef0",
                             "0123456789ABCDEF0123456789ABCDEF",
                             "0123456789abcdef 0123456789abcde"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ScratchDir scratch;
        ASSERT_TRUE(eng::WriteFileAtomically(scratch / "device-id", text, false));
        const std::string id = eng::Device(scratch.path()).DeviceId();
        EXPECT_TRUE(eng::Device::IsDeviceId(id)) << id;
        // The replacement must have been saved as well as returned, or the next run would make yet
        // another id.
        EXPECT_EQ(eng::Device(scratch.path()).DeviceId(), id);
    }
    // A line end after a good id is not damage: the id is kept and returned without it.
    ScratchDir kept;
    ASSERT_TRUE(
        eng::WriteFileAtomically(kept / "device-id", "0123456789abcdef0123456789abcdef\n", false));
    EXPECT_EQ(eng::Device(kept.path()).DeviceId(), "0123456789abcdef0123456789abcdef");
}

TEST(Device, DevSwitchAndQuitStartOff) {
    ScratchDir scratch;
    eng::Device device(scratch.path());
    EXPECT_FALSE(device.IsDev());
    EXPECT_FALSE(device.QuitRequested());
    device.RequestQuit();
    EXPECT_TRUE(device.QuitRequested());
    EXPECT_TRUE(eng::Device(scratch.path(), true).IsDev());
}

}  // namespace
