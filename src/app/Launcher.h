#pragma once
// Starts bonefall in the mode the command line asks for.
#include <string>
#include <vector>

namespace bf {

// Returns the process exit code: 0 done, 2 bad command line, 1 failure.
int RunBonefall(const std::vector<std::string>& args);

}  // namespace bf
