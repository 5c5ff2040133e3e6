#include <gtest/gtest.h>

#include <fstream>

#include "menus/Loading.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// The plain loader on scene 0 of a two-scene list: it fakes at least 0.3 s,
// then 0.04 to 0.8 s, then 60 to 79 steps of 0.03 s and 0.5 s more (2.6 s at
// the least, 4.3 at the most with 0.03 s taking two frames) before it loads
// scene 1 in the background, without holding it back.
TEST(Loading, HandsOverToTheGameSceneByItselfAfterItsFakeCount) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "Scenes");
  std::filesystem::create_directories(dir / "Settings");
  std::ofstream(dir / "Settings/scenes.json") << R"({"scenes": ["Scenes/Start", "Scenes/Game"]})";
  std::ofstream(dir / "Scenes/Start.json") << R"({"name": "Start", "components": [{"type": "Loading"}]})";
  std::ofstream(dir / "Scenes/Game.json") << R"({"name": "Game"})";
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    World world(WorldOptions{seed, dir.path().string()});
    SceneManager& scenes = SceneManager::Of(world);
    scenes.SetWaitForReading(true);  // frames here are not paced: do not race the reading
    ASSERT_NE(scenes.LoadScene(0), nullptr);
    double handedOverAt = -1.0;
    for (int frame = 0; frame < 600 && handedOverAt < 0.0; ++frame) {
      world.Tick(1.0f / 60.0f);
      if (scenes.activeSceneIndex() == 1) handedOverAt = world.time().time;
    }
    EXPECT_GE(handedOverAt, 2.6) << "seed " << seed;
    EXPECT_LE(handedOverAt, 4.4) << "seed " << seed;
    EXPECT_NE(world.FindRoot("Game"), nullptr) << "seed " << seed;
  }
}

}  // namespace
}  // namespace bf
