#pragma once
// Starting and running the game, shared by main() and the whole-game tests.

#include <iosfwd>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayScript.h"

// Loads the first registered scene. False when there is none.
bool BootGame(eng::Engine& engine);

// The commands of the command line's play file (none without one); nullopt, with the reason
// written to `err`, when the file cannot be read or has a bad line.
std::optional<std::vector<PlayCommand>> ReadPlayFile(const CommandLine& cl, std::ostream& err);

// Writes the command line's saved game (if any) into the engine's data folder before the game
// starts; false, with the reason written to `err`, when it cannot be used.
bool InstallSaveFile(const CommandLine& cl, eng::Engine& engine, std::ostream& err);

// Writes the account in play on the way out (the window's close, a play script's quit, a signal
// that asks the process to end), so what was earned since the last save is kept. Nothing is
// written before a world scene has put a slot in play.
void SaveOnQuit();

// Runs the game headless as the command line says; returns the process exit code.
int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err);
