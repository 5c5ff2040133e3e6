/*
 * Wraps shell commands for xvfb-run and reads their outcome.
 */
#include "support/VirtualDisplay.h"

#include "support/BinaryRunner.h"

namespace bf::test {

bool HasVirtualDisplay() { return RunCommand("command -v xvfb-run").exitCode == 0; }

std::string InVirtualDisplay(const std::string& command) {
  // Options already set are kept, and the later entry wins. -a picks a free display number.
  return "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 "
         "xvfb-run -a -s '-screen 0 1280x800x24' " +
         command;
}

bool NoDisplayOpened(const std::string& output) { return output.find("needs a window") != std::string::npos; }

}  // namespace bf::test
