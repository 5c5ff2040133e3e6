// Content lint: every template and scene under assets/ loads without a single
// warning or error: no unknown key, component type, field or method, no
// missing object, template or clip, no value of the wrong type or range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Folders and files of assets/ whose JSON is not a template: catalogue
// tables, settings and the remote configuration document.
const std::vector<std::string> kNotTemplates{"Data", "Physics", "Settings", "remote-config.json"};

// Resource paths ("Level/Canyon") of every template and scene.
std::vector<std::string> TemplatePaths(const fs::path& root) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const fs::path rel = fs::relative(entry.path(), root);
    const std::string top = rel.begin()->string();
    if (std::find(kNotTemplates.begin(), kNotTemplates.end(), top) != kNotTemplates.end()) continue;
    paths.push_back(rel.parent_path().string() + "/" + rel.stem().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(ContentLint, EveryTemplateAndSceneLoadsWithoutAWarning) {
  World world;
  const std::vector<std::string> paths = TemplatePaths(world.resources().root());
  ASSERT_GE(paths.size(), 60u) << "the asset folder " << world.resources().root() << " looks empty";
  for (const char* known : {"Scenes/Game", "Level/Canyon", "Props/Saw", "StickMan/Stickman", "Vehicle/Moto"}) {
    EXPECT_NE(std::find(paths.begin(), paths.end(), known), paths.end()) << known;
  }
  std::vector<std::string> findings;
  for (const std::string& path : paths) {
    test::LogCapture log;
    const auto made = world.resources().LoadTemplate(path);
    if (!made || !made->root) findings.push_back(path + ": does not load");
    for (const std::string& line : log.Lines()) findings.push_back(path + ": " + line);
  }
  std::string report;
  for (const std::string& f : findings) report += "\n  " + f;
  EXPECT_TRUE(findings.empty()) << findings.size() << " finding(s):" << report;
}

}  // namespace
}  // namespace bf
