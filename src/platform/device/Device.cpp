/*
 * Settles where the program's data lives and gives the install a lasting random id. The
 * constructor works out the path without creating anything; the first DataDir call makes the
 * folder, and DeviceId goes through DataDir to read the stored id or write a fresh one. Both
 * results are remembered in the object, so later calls skip the work, except that a failed folder
 * creation is tried again.
 */
#include "platform/device/Device.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "homestead";
constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdLength = 32;

// $HOME, or the account's home directory when HOME is not set.
const char* HomeOrAccountHome(const char* home) {
    if (home && *home) return home;
    // The account entry belongs to the C library and a later lookup may overwrite it, so the
    // returned pointer must be copied soon.
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : nullptr;
}

std::string MakeDeviceId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device random;
    std::string id;
    id.reserve(kDeviceIdLength);
    while (id.size() < kDeviceIdLength) {
        // Each 32-bit draw yields eight digits, lowest four bits first, so four draws fill the 32
        // characters; 0x1f would begin "f1".
        uint32_t bits = random();
        for (int i = 0; i < 8; ++i, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

std::string_view TrimmedLine(std::string_view text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

Device::Device(fs::path dataDir, bool dev)
    : dataDir_(ResolveDataDir(dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))),
      dev_(dev) {}

fs::path Device::ResolveDataDir(const fs::path& explicitDir, const char* xdgDataHome,
                                const char* home) {
    if (!explicitDir.empty()) return explicitDir;
    // A relative or empty value fails this test and falls through to the home directory.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kAppFolder;
    const char* base = HomeOrAccountHome(home);
    const fs::path root = base ? fs::path(base) : fs::current_path();
    return root / ".local" / "share" / kAppFolder;
}

const fs::path& Device::DataDir() {
    if (!dataDirReady_) {
        std::error_code ec;
        // The folder itself is the player's alone (0700); its parents are ordinary folders.
        const fs::path parent = dataDir_.parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        if (!ec && ::mkdir(dataDir_.c_str(), 0700) != 0 && errno != EEXIST)
            ec = std::error_code(errno, std::generic_category());
        // EEXIST also comes back when a plain file holds the name, so the type is checked; the
        // second !ec keeps an error from is_directory itself from being overwritten.
        if (!ec && !fs::is_directory(dataDir_, ec) && !ec)
            ec = std::make_error_code(std::errc::not_a_directory);
        if (ec)
            Log::Debug("Device: cannot create the data directory " + dataDir_.string() + ": " +
                       ec.message());
        // Asked again next time: the directory may become creatable (a mounted drive).
        dataDirReady_ = !ec;
    }
    return dataDir_;
}

const std::string& Device::DeviceId() {
    if (!deviceId_) deviceId_ = LoadOrMakeDeviceId();
    return *deviceId_;
}

bool Device::IsDeviceId(std::string_view text) {
    if (text.size() != kDeviceIdLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string Device::LoadOrMakeDeviceId() {
    // The path comes back even if the folder could not be created; the read then yields no id and
    // the failed write is only logged.
    const fs::path file = DataDir() / kDeviceIdFile;
    const ReadResult read = ReadRegularFile(file, 4096);
    if (read.IsRead()) {
        const std::string_view kept = TrimmedLine(read.bytes);
        if (IsDeviceId(kept)) return std::string(kept);
    }
    std::string id = MakeDeviceId();
    const FileResult written = WriteFileAtomically(file, id + "\n", true);
    if (!written) Log::Debug("Device: the device id is kept for this run only: " + written.error);
    return id;
}

}  // namespace eng
