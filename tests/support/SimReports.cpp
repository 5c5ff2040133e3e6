/*
 * Parses the lines that start with a brace and passes over the rest.
 */
#include "support/SimReports.h"

#include <sstream>

namespace bf::test {

std::vector<nlohmann::json> SimReports(const std::string& output) {
  std::vector<nlohmann::json> reports;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != '{') continue;
    // With exceptions off, a broken line gives a discarded value, on which erase would throw.
    nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
    if (report.is_object()) report.erase("wall_ms");
    reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace bf::test
