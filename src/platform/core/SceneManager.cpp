/*
 * Replaces the active scene of a world, at once through LoadScene or in stages through
 * LoadSceneAsync. A background load reads and parses on a worker thread; BeginFrame then turns the
 * parsed document into a template on the main thread and, once activation is allowed, calls
 * MakeScene, where both ways meet. Worker and manager share one Reading, whose document the main
 * thread may touch only after the future is ready. loading_ holds the load under way and is
 * emptied when that load fails or is about to be made.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>

#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {

// Shares of the progress: reading the file, then parsing it, then building
// the template on the main thread up to the hold at 0.9.
constexpr float kReadShare = 0.6f;
constexpr float kParsedProgress = 0.7f;
constexpr float kHeldProgress = 0.9f;
constexpr std::size_t kReadChunk = 64 * 1024;

// A wait of zero seconds only polls, so the frame is not held up. valid() goes first because
// waiting on a future without shared state is undefined.
bool Ready(const std::future<void>& worker) {
  return worker.valid() && worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// A failed load does not report 1: it stays at 0.9 if it holds a template, else at the last value
// of its reading, or at 0 if no reading began.
float SceneLoad::progress() const {
  if (done_ && !failed_) return 1.0f;
  if (scene) return kHeldProgress;
  return reading ? reading->progress.load() : 0.0f;
}

SceneManager& SceneManager::Of(World& world) {
  if (auto* scenes = world.GetSystem<SceneManager>()) return *scenes;
  return *world.AddSystem(std::make_unique<SceneManager>(world, ReadList(world.resources())));
}

std::vector<std::string> SceneManager::ReadList(const Resources& resources) {
  const auto text = resources.LoadText(kListPath);
  if (!text) return {};
  const std::optional<nlohmann::json> document = ParseContentJson(*text, kListPath);
  std::vector<std::string> paths;
  const nlohmann::json* list = document && document->is_object() && document->contains("scenes")
                                   ? &(*document)["scenes"]
                                   : nullptr;
  if (list == nullptr || !list->is_array()) {
    log::Error("scenes: {} holds no \"scenes\" list; no scene can be loaded by number", kListPath);
    return {};
  }
  for (const auto& entry : *list) {
    if (entry.is_string() && !entry.get<std::string>().empty()) {
      paths.push_back(entry.get<std::string>());
    } else {
      log::Error("scenes: entry {} of {} is not a template path; that scene cannot be loaded", paths.size(),
                 kListPath);
      // The empty path holds the place so that later scenes keep their numbers: in ["A", 5, "C"],
      // C is still scene 2, and KnownIndex turns scene 1 down.
      paths.emplace_back();
    }
  }
  return paths;
}

SceneManager::SceneManager(World& world, std::vector<std::string> scenePaths)
    : world_(world), scenePaths_(std::move(scenePaths)) {}

SceneManager::~SceneManager() {
  // The worker writes into state it shares; let it finish before the world goes.
  if (loading_ && loading_->worker.valid()) loading_->worker.wait();
}

bool SceneManager::KnownIndex(int sceneIndex) const {
  if (sceneIndex >= 0 && sceneIndex < sceneCount() && !scenePaths_[static_cast<std::size_t>(sceneIndex)].empty()) {
    return true;
  }
  log::Error("scenes: there is no scene {} (the list in {} has {})", sceneIndex, kListPath, sceneCount());
  return false;
}

GameObject* SceneManager::LoadScene(int sceneIndex) {
  if (!KnownIndex(sceneIndex)) return nullptr;
  const std::string& path = scenePaths_[static_cast<std::size_t>(sceneIndex)];
  std::shared_ptr<Template> scene = world_.resources().LoadTemplate(path);
  if (!scene || !scene->root) {
    log::Error("scenes: scene {} ('{}') cannot be loaded", sceneIndex, path);
    return nullptr;
  }
  return MakeScene(sceneIndex, scene);
}

GameObject* SceneManager::MakeScene(int sceneIndex, const std::shared_ptr<Template>& scene) {
  if (GameObject* old = activeRoot_.Get()) world_.Destroy(old);
  GameObject* root = world_.Instantiate(TemplateRef(scene));
  activeRoot_ = root;
  activeIndex_ = sceneIndex;
  if (root == nullptr) return nullptr;
  log::Debug("scenes: scene {} ('{}') is active", sceneIndex, scene->path);
  // Listeners may subscribe or unsubscribe while they run, which could invalidate a loop over the
  // map itself, so the ids are copied first. One added during the loop does not hear of this
  // scene.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (int id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end() || activeRoot_.Get() != root) continue;  // unsubscribed, or replaced meanwhile
    // The call goes to a copy, so a listener that unsubscribes itself does not destroy the
    // function it is running in.
    const LoadedListener listener = it->second;
    try {
      // Caught for each listener, so one that throws a standard exception does not keep the others
      // from hearing of the scene.
      listener(sceneIndex, *root);
    } catch (const std::exception& e) {
      log::Error("scenes: a listener of scene {} failed: {}", sceneIndex, e.what());
    }
  }
  return root;
}

std::shared_ptr<SceneLoad> SceneManager::Failed(int sceneIndex) const {
  auto load = std::make_shared<SceneLoad>();
  load->sceneIndex_ = sceneIndex;
  load->done_ = true;
  load->failed_ = true;
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int sceneIndex) {
  if (loading_) {
    log::Error("scenes: scene {} is still loading; the load of scene {} is refused", loading_->sceneIndex_,
               sceneIndex);
    return Failed(sceneIndex);
  }
  if (!KnownIndex(sceneIndex)) return Failed(sceneIndex);
  auto load = std::make_shared<SceneLoad>();
  load->sceneIndex_ = sceneIndex;
  const std::string& path = scenePaths_[static_cast<std::size_t>(sceneIndex)];
  Resources& resources = world_.resources();
  // No worker is started here; the load holds its template at once, and the next BeginFrame can go
  // straight to activation.
  if (resources.HasTemplate(path)) {
    load->scene = resources.LoadTemplate(path);
  } else if (const auto file = resources.Resolve(path, {".json"})) {
    load->reading = std::make_shared<SceneLoad::Reading>();
    // The worker touches only the file and its own state: the world is the main thread's.
    load->worker = std::async(std::launch::async, [reading = load->reading, file = *file, path] {
      // Opened at the end so that tellg gives the size, the scale for the progress; seekg then
      // goes back to the start.
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      const auto size = in ? static_cast<std::size_t>(in.tellg()) : 0;
      in.seekg(0);
      std::string text;
      text.reserve(size);
      std::vector<char> chunk(kReadChunk);
      while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // For a file of 128 KiB, the first chunk of 64 KiB gives 0.6 * 0.5 = 0.3. A size of 0 is
        // skipped to avoid dividing by it.
        if (size > 0) reading->progress = kReadShare * static_cast<float>(text.size()) / static_cast<float>(size);
      }
      reading->document = ParseContentJson(text, "scene " + path);
      reading->progress = kParsedProgress;
    });
  } else {
    log::Error("scenes: scene {} ('{}') has no file", sceneIndex, path);
    return Failed(sceneIndex);
  }
  loading_ = load;
  return load;
}

void SceneManager::KeepAcrossScenes(GameObject& object) { object.transform().SetParent(nullptr); }

int SceneManager::SubscribeLoaded(LoadedListener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void SceneManager::UnsubscribeLoaded(int id) { listeners_.erase(id); }

void SceneManager::BeginFrame() { AdvanceLoad(); }

void SceneManager::AdvanceLoad() {
  if (!loading_) return;
  SceneLoad& load = *loading_;
  const std::string& path = scenePaths_[static_cast<std::size_t>(load.sceneIndex_)];
  // get() blocks until the worker has ended, so it is reached only when the poll succeeds or
  // waitForReading_ asks for the block. It also uses the future up, so valid() is false
  // afterwards.
  if (!load.scene && load.worker.valid() && (waitForReading_ || Ready(load.worker))) {
    load.worker.get();
    if (load.reading->document) load.scene = world_.resources().AdoptTemplate(path, *load.reading->document);
    if (!load.scene || !load.scene->root) {
      log::Error("scenes: scene {} ('{}') cannot be loaded", load.sceneIndex_, path);
      load.done_ = load.failed_ = true;
      loading_.reset();
      return;
    }
  }
  // While activation is held back the template stays in loading_ and this test runs again each
  // frame; other background loads are refused meanwhile.
  if (!load.scene || !load.allowSceneActivation) return;
  // Emptied before MakeScene so that a listener can start the next background load. finished keeps
  // this load alive until its flags are set, which happens after the listeners have run.
  const std::shared_ptr<SceneLoad> finished = std::move(loading_);
  loading_.reset();
  GameObject* root = MakeScene(finished->sceneIndex_, finished->scene);
  finished->done_ = true;
  finished->failed_ = root == nullptr;
}

}  // namespace bf
