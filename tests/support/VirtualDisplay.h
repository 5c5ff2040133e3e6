#pragma once
// Running the game binary in a virtual X display (xvfb-run) with Mesa's
// software renderer, for tests that look at what a player would see.
#include <string>

namespace bf::test {

// True when xvfb-run is installed.
bool HasVirtualDisplay();

// `command` wrapped to run in a fresh 1280x800 virtual display. Under the
// sanitizers, leak checking is off for that child only: the GL driver and the
// session-bus library leave allocations behind in modules already unloaded at
// exit, which cannot be told apart. Every in-process test still checks our own
// code for leaks.
std::string InVirtualDisplay(const std::string& command);

// True when the output says the binary found no display to open.
bool NoDisplayOpened(const std::string& output);

}  // namespace bf::test
