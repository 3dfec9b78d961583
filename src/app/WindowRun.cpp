#include "app/WindowRun.h"

#include <cstdlib>
#include <iostream>
#include <ostream>

#include "app/DebugLogFile.h"
#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "platform/device/Device.h"

#ifdef HOMESTEAD_HAS_WINDOW
#include "platform/sdl/WindowBackend.h"
#endif

namespace {

bool DisplayIsSet() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

bool WindowAvailable() {
#ifdef HOMESTEAD_HAS_WINDOW
    return DisplayIsSet();
#else
    return false;
#endif
}

bool WantsWindow(const CommandLine& cl) {
#ifdef HOMESTEAD_HAS_WINDOW
    return (!cl.headless && WindowAvailable()) || !cl.screenshot.empty();
#else
    (void)cl;
    return false;
#endif
}

int RunWindow(const CommandLine& cl, std::ostream& err, bool* opened) {
    *opened = false;
#ifdef HOMESTEAD_HAS_WINDOW
    // A screenshot without a display is drawn on SDL's off-screen driver: the same software
    // renderer, the same pixels.
    if (!cl.screenshot.empty() && (cl.headless || !DisplayIsSet()))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto commands = ReadPlayFile(cl, err);
    if (!commands) return 2;
    eng::Engine engine(cl.engine);
    DebugLogFile debugLog(engine.device().DataDir() / "debug.log");
    eng::WindowBackend window(engine);
    std::string error;
    if (!window.Open(&error)) {
        err << "homestead: the window cannot open (" << error << ")\n";
        return 3;
    }
    *opened = true;
    // After the window opened: a window that fails falls back to headless play, which installs it.
    if (!InstallSaveFile(cl, engine, err)) return 2;
    if (!BootGame(engine)) {
        err << "homestead: no scene to start in " << cl.engine.assetsDir << "\n";
        return 2;
    }
    // A play script runs first, as in the headless runner (frames without drawing), so a
    // screenshot can show any moment of a scripted game.
    if (!commands->empty()) {
        HeadlessRunner runner(engine, std::cout);
        if (runner.Play(*commands) > 0) return 1;
    }
    eng::WindowRunOptions options;
    options.screenshot = cl.screenshot;
    if (cl.seconds) options.seconds = *cl.seconds;
    int rc = window.Run(options);
    SaveOnQuit();
    if (rc != 0 && !cl.screenshot.empty())
        err << "homestead: the screenshot " << cl.screenshot << " could not be written\n";
    return rc;
#else
    (void)cl;
    err << "homestead: this build has no window\n";
    return 3;
#endif
}
