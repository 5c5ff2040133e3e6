// Whole runs through the simulator compared field by field with the reports
// stored in tests/golden/. A moved report is a behaviour change: a bug, or a
// deliberate tuning step made with scripts/golden.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/BinaryRunner.h"
#include "support/SimReports.h"

namespace bf {
namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(BONEFALL_SOURCE_DIR) / "tests" / "golden";

// The name is also the stem of the stored report's file, and the arguments go to the simulator as
// written.
struct GoldenCase {
  std::string name;
  std::string arguments;
};

// GoogleTest finds this by argument lookup and prints the case readably when it fails, instead of
// as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name << ": " << c.arguments; }

// Strips spaces and tabs at both ends: in "  a b\t" the first kept index is 2 and the last 4, so 3
// characters remain, "a b". Blank text returns early, since substr would throw on npos.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Runs while the tests are being registered, before any of them starts. A missing cases.txt gives
// an empty list, not an error.
std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  std::ifstream in(kGoldenDir / "cases.txt");
  for (std::string line; std::getline(in, line);) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // The first bar splits the line, so "loop | --map 5" becomes "loop" and "--map 5", and a later
    // bar stays in the arguments. A line without a bar is skipped silently.
    const auto bar = trimmed.find('|');
    if (bar == std::string::npos) continue;
    cases.push_back({Trim(trimmed.substr(0, bar)), Trim(trimmed.substr(bar + 1))});
  }
  return cases;
}

// A file that cannot be opened yields an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes what the run printed beside the build's other test output, so the
// difference with the stored report is one `diff` away.
std::filesystem::path KeepActual(const std::string& name, const std::vector<nlohmann::json>& reports) {
  const std::filesystem::path dir = std::filesystem::path(BONEFALL_TEST_OUTPUT_DIR) / "golden";
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / (name + ".jsonl");
  std::ofstream out(path);
  for (const auto& report : reports) out << report.dump() << '\n';
  return path;
}

class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, ReportEqualsTheStoredOne) {
  const GoldenCase& c = GetParam();
  const auto expected = test::SimReports(ReadFile(kGoldenDir / (c.name + ".jsonl")));
  ASSERT_FALSE(expected.empty()) << "no stored report for " << c.name << ": run scripts/golden.sh";

  // Stderr is dropped so that only the reports reach the parser.
  const test::CommandOutcome run = test::RunBonefall("sim " + c.arguments + " --json", test::Stderr::Drop);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto actual = test::SimReports(run.output);

  // Kept by hand because EXPECT failures do not stop the test: every difference is listed first,
  // and this decides at the end whether to write the file.
  bool same = actual.size() == expected.size();
  EXPECT_EQ(actual.size(), expected.size()) << "number of runs";
  // Stops at the shorter list, so a wrong number of runs is reported above without reading past
  // the end of either.
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    for (const auto& [field, value] : expected[i].items()) {
      // The contains check must come first, because reading a missing key of a const JSON object
      // is undefined.
      const bool fieldSame = actual[i].contains(field) && actual[i][field] == value;
      EXPECT_TRUE(fieldSame) << "run " << i + 1 << " field " << field << ": stored " << value.dump() << ", now "
                             << (actual[i].contains(field) ? actual[i][field].dump() : "missing");
      same = same && fieldSame;
    }
    // The loop above walks the stored fields and cannot see additions; this one finds fields that
    // only the new report has.
    for (const auto& [field, value] : actual[i].items()) {
      EXPECT_TRUE(expected[i].contains(field)) << "run " << i + 1 << " new field " << field;
      same = same && expected[i].contains(field);
    }
  }
  if (!same) ADD_FAILURE() << "this run printed " << KeepActual(c.name, actual).string();
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenRun, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<GoldenCase>& param) {
                           std::string name;
                           // Test names allow only letters, digits and underscores, so "wall-run
                           // 7" becomes "wall_run_7". Names that differ only in punctuation would
                           // collide, and GoogleTest rejects duplicates. The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char ch : param.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
}  // namespace bf
