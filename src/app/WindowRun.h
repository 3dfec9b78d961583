#pragma once
// Running the game in a window (when the window library is built).

#include <iosfwd>

#include "app/CommandLine.h"

// True where a window can open: a display is set (DISPLAY or WAYLAND_DISPLAY) and the window
// library is built.
bool WindowAvailable();
// Whether this command line runs in the window: not --headless and a display is there, or a
// --screenshot is asked for (which draws off-screen when there is no display).
bool WantsWindow(const CommandLine& cl);
// Runs the game in the window as the command line says; returns the process exit code. When the
// window cannot open, says why on err, leaves *opened false and returns 3.
int RunWindow(const CommandLine& cl, std::ostream& err, bool* opened);
