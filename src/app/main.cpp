#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/WindowRun.h"
#include "platform/device/DataDirLock.h"
#include "platform/device/Device.h"
#include "platform/device/QuitSignal.h"

// Exit status of a game that found its data folder in use by another game.
constexpr int kFolderInUse = 4;

int main(int argc, char** argv) {
    // A write past the file-size limit then fails with an error the save reports, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    eng::QuitSignal::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, &error);
    if (!cl) {
        std::cerr << "homestead: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (cl->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    // One game per data folder; a second one leaves the folder as it found it.
    eng::DataDirLock lock;
    const auto folder = eng::Device(cl->engine.dataDir).DataDir();
    switch (lock.Take(folder, &error)) {
        case eng::DataDirLock::Outcome::Taken:
            break;
        case eng::DataDirLock::Outcome::InUse:
            std::cerr << "homestead: " << error << "; close it first\n";
            return kFolderInUse;
        case eng::DataDirLock::Outcome::Unavailable:
            std::cerr << "homestead: playing without the data folder's lock (" << error << ")\n";
            break;
    }
    // A window where there is a display, otherwise the headless runner. A window that fails to
    // open falls back to headless play, except for a screenshot, which only a window can take.
    if (WantsWindow(*cl)) {
        bool opened = false;
        int rc = RunWindow(*cl, std::cerr, &opened);
        if (opened || !cl->screenshot.empty()) return rc;
        std::cerr << "homestead: playing headless instead\n";
    }
    return RunHeadless(*cl, std::cout, std::cerr);
}
