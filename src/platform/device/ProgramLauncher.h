#pragma once
// Starts a desktop helper program (the browser opener, the notification
// sender) with an exact list of arguments, never through a shell, so an
// argument with spaces, quotes or ';' reaches the program as it stands.
#include <string>
#include <string_view>
#include <vector>

namespace bf::ProgramLauncher {

// Starts argv[0], looked up on PATH, with exactly these arguments and returns
// at once; the child is reaped in the background and inherits no open file
// of the game (the save's lock stays the game's). False, with `why`, when it
// could not be started.
bool Start(const std::vector<std::string>& argv, std::string& why);
// An executable file of that name is on PATH.
bool OnPath(std::string_view name);

}  // namespace bf::ProgramLauncher
