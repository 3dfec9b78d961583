/*
 * Boots the engine and carries a headless run from command line to exit code. The play file is
 * read before the engine exists, the saved game goes into the engine's data folder before the
 * first scene loads, and the account in play is saved after the last frame. Exit code 2 means the
 * run could not be set up, 1 that expectations failed, 0 that all held.
 */
#include "app/GameApp.h"

#include <iostream>

#include "app/DebugLogFile.h"
#include "app/HeadlessRunner.h"
#include "app/SaveFixture.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

bool BootGame(eng::Engine& engine) {
    const auto& scenes = engine.scenes().registered();
    if (scenes.empty()) {
        eng::Log::Debug("No scenes are registered in Scenes/scenes.json");
        return false;
    }
    return engine.scenes().LoadScene(scenes.front());
}

std::optional<std::vector<PlayCommand>> ReadPlayFile(const CommandLine& cl, std::ostream& err) {
    if (cl.playFile.empty()) return std::vector<PlayCommand>{};
    std::string error;
    auto parsed = ReadPlayScript(cl.playFile, &error);
    if (!parsed) err << "homestead: " << error << "\n";
    return parsed;
}

bool InstallSaveFile(const CommandLine& cl, eng::Engine& engine, std::ostream& err) {
    if (cl.saveFile.empty()) return true;
    std::string error;
    if (SaveFixture::Install(cl.saveFile, engine.device().DataDir(), &error)) return true;
    err << "homestead: " << error << "\n";
    return false;
}

void SaveOnQuit() {
    const UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->playerdata) Tools::SaveAccountInPlay();
}

int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    auto commands = ReadPlayFile(cl, err);
    if (!commands) return 2;
    eng::Engine engine(cl.engine);
    if (!InstallSaveFile(cl, engine, err)) return 2;
    // The log file and the runner are both in place before the boot, so lines logged while the
    // first scene loads reach debug.log and can be matched by an expect log line.
    DebugLogFile debugLog(engine.device().DataDir() / "debug.log");
    HeadlessRunner runner(engine, out);
    if (!BootGame(engine)) {
        err << "homestead: no scene to start in " << cl.engine.assetsDir << "\n";
        return 2;
    }
    runner.Play(*commands);
    // Time given by --seconds comes on top of the script's own. Without it, a run with no play
    // file lasts 5 seconds and one with a play file ends with its script.
    double extra = cl.seconds.value_or(cl.playFile.empty() ? 5.0 : 0.0);
    if (extra > 0) engine.RunSeconds(extra);
    SaveOnQuit();
    if (runner.failures() > 0) {
        out << runner.failures() << " expectation(s) failed\n";
        return 1;
    }
    return 0;
}
