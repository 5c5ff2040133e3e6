/*
 * Passes the arguments after the program name to RunBonefall and returns its result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return bf::RunBonefall(args);
}
