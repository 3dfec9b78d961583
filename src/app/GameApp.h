#pragma once
// Starting and running the game, shared by main() and the whole-game tests.

#include <iosfwd>

#include "app/CommandLine.h"

// Loads the first registered scene. False when there is none.
bool BootGame(eng::Engine& engine);

// Runs the game headless as the command line says; returns the process exit code.
int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err);
