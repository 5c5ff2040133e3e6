/*
 * Loads scenes from a temporary asset folder, at once or in the background, and checks progress,
 * replacement, failures and the scene list. A background load advances only as the world ticks: it
 * stops at 0.9 once the file is read and switches scenes on a later frame when
 * allowSceneActivation permits. The fixture writes the files and owns the world, and the world
 * owns the scene manager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// An asset folder with two small scenes, "Scenes/First" and "Scenes/Second",
// and whatever else a test writes into it.
class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    Write("Scenes/First.json", R"({"name": "First", "children": [{"name": "Keeper"}, {"name": "Plain"}]})");
    Write("Scenes/Second.json", R"({"name": "Second", "children": [{"name": "Arrived"}]})");
  }
  void Write(const std::string& relative, const std::string& text) {
    const auto file = dir_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anything tries to load it.
    std::ofstream(file) << text;
  }
  World& world() {
    // Created on first use, so a test can write further files before the world exists.
    if (!world_) world_ = std::make_unique<World>(WorldOptions{1, dir_.path().string()});
    return *world_;
  }
  // A scene's index is its place in this list. The world owns the manager, so the reference is
  // good only as long as the world lives; each call adds another manager.
  SceneManager& Manager(std::vector<std::string> paths = {"Scenes/First", "Scenes/Second"}) {
    return *world().AddSystem(std::make_unique<SceneManager>(world(), std::move(paths)));
  }
  void Frame() { world().Tick(1.0f / 60.0f); }
  // Frames until the load is held (or done). The file is read on a worker
  // thread, so frames are spaced out in real time; the limit is generous.
  void UntilHeldOrDone(const SceneLoad& load) {
    // Each turn sleeps at least 1 ms, so the reader gets ten seconds or more before the loop gives
    // up, and the caller's own checks then fail.
    for (int i = 0; i < 10000 && !load.isDone() && load.progress() < 0.9f; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before the world, so it is destroyed after it and the folder lasts as long as its
  // user.
  test::TempDir dir_;
  std::unique_ptr<World> world_;
};

TEST_F(Scenes, BackgroundLoadWaitsAtNineTenthsUntilReleasedThenReplacesTheScene) {
  SceneManager& scenes = Manager();
  GameObject* first = scenes.LoadScene(0);
  ASSERT_NE(first, nullptr);
  Transform* keeper = first->transform().Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  // Keeper is a child of First, yet it is later found as a root: keeping it takes it out of the
  // scene being replaced.
  SceneManager::KeepAcrossScenes(keeper->gameObject());
  std::vector<int> heard;
  // Subscribed after the first scene is in, so only the change to scene 1 is heard.
  scenes.SubscribeLoaded([&](int index, GameObject&) { heard.push_back(index); });

  const std::shared_ptr<SceneLoad> load = scenes.LoadSceneAsync(1);
  load->allowSceneActivation = false;
  UntilHeldOrDone(*load);
  // Ten more frames show that the load really holds and was not merely caught in passing.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scenes.activeSceneIndex(), 0);
  EXPECT_NE(world().FindRoot("First"), nullptr);

  load->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
  Frame();
  // Looked up one frame after the switch, by which time the old scene's root must be gone.
  EXPECT_EQ(world().FindRoot("First"), nullptr);
  EXPECT_NE(world().FindRoot("Second"), nullptr);
  EXPECT_NE(world().FindRoot("Keeper"), nullptr) << "kept across the change";
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(Scenes, WaitingForTheReadingHoldsTheLoadOnItsFirstFrame) {
  SceneManager& scenes = Manager();
  scenes.SetWaitForReading(true);
  ASSERT_NE(scenes.LoadScene(0), nullptr);
  const std::shared_ptr<SceneLoad> load = scenes.LoadSceneAsync(1);
  load->allowSceneActivation = false;
  // A single frame is enough here without the polling helper, because the manager waits for the
  // reader inside it.
  Frame();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f) << "the same frame, however slow the reading";
  load->allowSceneActivation = true;
  Frame();
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
}

TEST_F(Scenes, LoadsThatCannotBeDoneFailWithALineAndLeaveTheSceneAlone) {
  Write("Scenes/Broken.json", R"({"name": "Broken", "children": [)");
  struct Case {
    const char* name;
    int index;
    const char* logged;
  };
  const Case cases[] = {{"unknown index", 7, "there is no scene 7"},
                        {"no file", 2, "has no file"},
                        {"damaged file", 3, "cannot be loaded"},
                        {"empty entry", 4, "there is no scene 4"}};
  // Indices 0 to 4 are listed and 7 lies outside. The entry at 4 is in the list, yet it is
  // reported just like an index that is not.
  SceneManager& scenes = Manager({"Scenes/First", "Scenes/Second", "Scenes/Missing", "Scenes/Broken", ""});
  ASSERT_NE(scenes.LoadScene(0), nullptr);
  for (const Case& c : cases) {
    // The capture starts before the load is asked for, so lines logged within that call count too.
    test::LogCapture log;
    const std::shared_ptr<SceneLoad> load = scenes.LoadSceneAsync(c.index);
    UntilHeldOrDone(*load);
    EXPECT_TRUE(load->isDone()) << c.name;
    // All cases share one manager, so a failed load must also free it; otherwise the next case
    // would be refused as still loading.
    EXPECT_TRUE(load->failed()) << c.name;
    EXPECT_EQ(log.Count(c.logged), 1) << c.name;
    EXPECT_EQ(scenes.activeSceneIndex(), 0) << c.name;
    EXPECT_NE(world().FindRoot("First"), nullptr) << c.name;
  }
}

TEST_F(Scenes, OneBackgroundLoadAtATime) {
  SceneManager& scenes = Manager();
  const std::shared_ptr<SceneLoad> first = scenes.LoadSceneAsync(1);
  first->allowSceneActivation = false;
  test::LogCapture log;
  const std::shared_ptr<SceneLoad> second = scenes.LoadSceneAsync(0);
  // Refused within the call, without a frame passing, and the first load carries on undisturbed.
  EXPECT_TRUE(second->failed());
  EXPECT_EQ(log.Count("still loading"), 1);
  UntilHeldOrDone(*first);
  first->allowSceneActivation = true;
  Frame();
  EXPECT_EQ(scenes.activeSceneIndex(), 1);
  EXPECT_FALSE(scenes.LoadSceneAsync(0)->failed()) << "free again once the first is done";
}

TEST_F(Scenes, TheListComesFromTheSettingsFile) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> paths;
  };
  // A bad entry becomes an empty path instead of being dropped, because dropping it would shift
  // the index of each scene after it.
  const Case cases[] = {
      {"two scenes", R"({"scenes": ["Scenes/First", "Scenes/Second"]})", {"Scenes/First", "Scenes/Second"}},
      {"a bad entry keeps its place", R"({"scenes": ["Scenes/First", 3]})", {"Scenes/First", ""}},
      {"no list", R"({"levels": []})", {}},
      {"not JSON", "scenes", {}},
  };
  for (const Case& c : cases) {
    Write("Settings/scenes.json", c.text);
    // A new world for each case reads the rewritten file afresh, with nothing kept from the case
    // before.
    World world(WorldOptions{1, dir_.path().string()});
    EXPECT_EQ(SceneManager::ReadList(world.resources()), c.paths) << c.name;
  }
}

}  // namespace
}  // namespace bf
