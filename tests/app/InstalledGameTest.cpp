// The game installed into a prefix of its own (`cmake --install`) runs from
// there: it finds its content under share/bonefall relative to the binary,
// and the desktop entry and icon are in place.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/PngFile.h"
#include "support/BinaryRunner.h"
#include "support/TempDir.h"

namespace bf {
namespace {

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(InstalledGame, RunsFromItsPrefixWithTheContentInstalledBesideIt) {
  test::TempDir dir;
  const auto prefix = dir / "prefix";
  const test::CommandOutcome install = test::RunCommand(std::string(BONEFALL_CMAKE) + " --install " +
                                                        Quoted(BONEFALL_BUILD_DIR) + " --prefix " + Quoted(prefix));
  ASSERT_EQ(install.exitCode, 0) << install.output;

  const auto content = prefix / "share" / "bonefall";
  EXPECT_TRUE(std::filesystem::is_regular_file(content / "Data" / "Map.json"));
  EXPECT_TRUE(std::filesystem::is_regular_file(content / "Language" / "english.txt"));
  std::ifstream entryFile(prefix / "share" / "applications" / "bonefall.desktop");
  std::stringstream entry;
  entry << entryFile.rdbuf();
  EXPECT_NE(entry.str().find("Exec=bonefall\n"), std::string::npos) << entry.str();
  EXPECT_NE(entry.str().find("Icon=bonefall\n"), std::string::npos);
  const auto icon = ReadPng(prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "bonefall.png");
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 256);

  // Started from elsewhere, with nothing pointing it at the source tree's content.
  const test::CommandOutcome run = test::RunCommand(
      "cd " + Quoted(dir.path()) + " && env -u BONEFALL_ASSETS " +
      Quoted(prefix / "bin" / "bonefall") + " --headless --frames 30 --data-dir " + Quoted(dir / "data"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("content from " + content.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("headless run finished after 30 frames"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("not found"), std::string::npos) << "every resource came from the prefix:\n" << run.output;
}

}  // namespace
}  // namespace bf
