#pragma once
// Whole runs played headless by the game's own code, driven through the same
// operations a player's taps call, with a report per run.
#include "app/SimCommandLine.h"

namespace bf {

// Returns the exit code: 0 done, 2 a bad id or prop place (nothing written) or a
// data folder refused, 1 failure.
int RunSimulator(const SimOptions& options);

}  // namespace bf
