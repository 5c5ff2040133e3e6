#pragma once
// The report lines `bonefall sim --json` printed (it may print a speed summary
// too), each without the wall-clock time, which no two runs share.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bf::test {

std::vector<nlohmann::json> SimReports(const std::string& output);

}  // namespace bf::test
