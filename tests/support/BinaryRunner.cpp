/*
 * Runs shell commands through popen, gathers their output until the pipe closes, and turns the
 * wait status into an exit code.
 */
#include "support/BinaryRunner.h"

#include <sys/wait.h>

#include <cstdio>

namespace bf::test {

CommandOutcome RunCommand(const std::string& command, Stderr stderrMode) {
  const std::string full = command + (stderrMode == Stderr::Merge ? " 2>&1" : " 2>/dev/null");
  CommandOutcome outcome;
  FILE* pipe = popen(full.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  // pclose waits for the shell to end, so the status is final; an end by signal leaves -1.
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

CommandOutcome RunBonefall(const std::string& arguments, Stderr stderrMode, const std::string& environment) {
  return RunCommand(environment + " " + BONEFALL_BINARY + " " + arguments, stderrMode);
}

}  // namespace bf::test
