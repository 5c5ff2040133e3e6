#pragma once
// The game's scenes and the change from one to the next. A scene is a
// template whose copy is the scene's root object; scenes are numbered by
// their place in assets/Settings/scenes.json ({"scenes": [template paths]},
// the boot scene first). One scene is active at a time: making another
// destroys the active scene's root and everything under it. Objects at the
// top of the tree outside any scene (made by code, or moved there with
// KeepAcrossScenes) live on.
//
// A background load (LoadSceneAsync) reads and parses the scene's file on a
// worker thread while the game goes on, builds the template on the main
// thread, and then holds at progress 0.9 while its activation is held back;
// once released, the scene is made at the start of the next frame (progress
// 1, done) and the listeners hear of it.
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace bf {

class Resources;

// One background load, shared by the manager and whoever started it.
class SceneLoad {
 public:
  int sceneIndex() const { return sceneIndex_; }
  // 0 to 0.9 while the scene is read and built; 1 once it has been made.
  float progress() const;
  // The scene has been made, or the load has failed.
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false, the load waits at 0.9 with the scene ready to be made.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  struct Reading {
    std::atomic<float> progress{0.0f};
    std::optional<nlohmann::json> document;
  };
  int sceneIndex_ = -1;
  bool done_ = false;
  bool failed_ = false;
  std::shared_ptr<Template> scene;     // built, waiting for activation
  std::shared_ptr<Reading> reading;    // written by the worker until `worker` is ready
  std::future<void> worker;
};

class SceneManager : public WorldSystem {
 public:
  static constexpr std::string_view kListPath = "Settings/scenes";
  using LoadedListener = std::function<void(int sceneIndex, GameObject& root)>;

  // The world's scene manager, made on first use with the shipped scene list.
  static SceneManager& Of(World& world);
  // The template paths of the list resource; none (logged) when it is missing or damaged.
  static std::vector<std::string> ReadList(const Resources& resources);

  SceneManager(World& world, std::vector<std::string> scenePaths);
  ~SceneManager() override;

  int sceneCount() const { return static_cast<int>(scenePaths_.size()); }
  // Makes the scene now, replacing the active one; none (logged) for an
  // unknown index or a template that cannot be read.
  GameObject* LoadScene(int sceneIndex);
  // Starts a background load. One at a time: a second request while one is
  // under way, or one for an unknown index, comes back failed (logged).
  std::shared_ptr<SceneLoad> LoadSceneAsync(int sceneIndex);
  // Takes `object` out of its scene to the top of the tree, so the change of
  // scene leaves it alone.
  static void KeepAcrossScenes(GameObject& object);

  // Runs that must replay exactly (headless, pictures, scripted input) set
  // this: a background load then waits for its reading at the next frame, so
  // the scene arrives on the same frame every time, however busy the machine.
  void SetWaitForReading(bool wait) { waitForReading_ = wait; }

  // -1 before the first scene.
  int activeSceneIndex() const { return activeIndex_; }
  GameObject* activeSceneRoot() const { return activeRoot_.Get(); }

  // Listeners hear of every scene made, after its objects have woken.
  int SubscribeLoaded(LoadedListener listener);
  void UnsubscribeLoaded(int id);

  void BeginFrame() override;

 private:
  bool KnownIndex(int sceneIndex) const;
  GameObject* MakeScene(int sceneIndex, const std::shared_ptr<Template>& scene);
  void AdvanceLoad();
  std::shared_ptr<SceneLoad> Failed(int sceneIndex) const;

  World& world_;
  std::vector<std::string> scenePaths_;
  int activeIndex_ = -1;
  Ref<GameObject> activeRoot_;
  std::shared_ptr<SceneLoad> loading_;
  std::map<int, LoadedListener> listeners_;
  int nextListenerId_ = 1;
  bool waitForReading_ = false;
};

}  // namespace bf
