#pragma once
// The machine the game runs on: where its data lives, which install this is, the desktop
// development switch and the request to quit. The engine owns one; tests make their own.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/QuitSignal.h"

namespace eng {

class Device {
public:
    // dataDir is the --data-dir setting (empty: the XDG data directory); dev is --dev.
    explicit Device(std::filesystem::path dataDir = {}, bool dev = false);

    // The explicit directory if given, else $XDG_DATA_HOME/homestead (when that is an absolute
    // path, as XDG asks), else ~/.local/share/homestead.
    static std::filesystem::path ResolveDataDir(const std::filesystem::path& explicitDir,
                                                const char* xdgDataHome, const char* home);

    // Created (with its parents; the folder itself with mode 0700) the first time it is asked for.
    const std::filesystem::path& DataDir();
    // 32 lower-case hex digits, made once per install and kept in "device-id" in the data
    // directory; a missing, empty or damaged file is replaced by a new id.
    const std::string& DeviceId();

    // The desktop development environment switch; off unless asked for.
    bool IsDev() const { return dev_; }

    void RequestQuit() { quitRequested_ = true; }
    // Asked for by the game, or by a signal once QuitSignal is installed.
    bool QuitRequested() const { return quitRequested_ || QuitSignal::Raised(); }

    static bool IsDeviceId(std::string_view text);

private:
    std::string LoadOrMakeDeviceId();

    std::filesystem::path dataDir_;
    bool dataDirReady_ = false;
    std::optional<std::string> deviceId_;
    bool dev_ = false;
    bool quitRequested_ = false;
};

}  // namespace eng
