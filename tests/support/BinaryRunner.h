#pragma once
// Runs a shell command (usually the game binary) and collects what it prints.
#include <string>

namespace bf::test {

struct CommandOutcome {
  int exitCode = -1;  // -1 when it could not start or did not exit normally
  std::string output;
};

enum class Stderr { Merge, Drop };

// Runs `command` through the shell; its standard error is merged into the
// output or dropped.
CommandOutcome RunCommand(const std::string& command, Stderr stderrMode = Stderr::Merge);

// The game binary under test with `arguments`; `environment` holds
// assignments put before it ("LC_ALL=ru_RU.UTF-8").
CommandOutcome RunBonefall(const std::string& arguments, Stderr stderrMode = Stderr::Merge,
                           const std::string& environment = {});

}  // namespace bf::test
