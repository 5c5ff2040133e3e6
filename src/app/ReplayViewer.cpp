#include "app/ReplayViewer.h"

#include <algorithm>
#include <cmath>

#include "app/QuietScene.h"
#include "localization/LanguageSetting.h"
#include "menus/ReplayBar.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputFrame.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/GameHost.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "profile/ProfileKeys.h"
#include "run/CameraFl.h"
#include "run/GamePlayCTL.h"
#include "run/ReplayShelf.h"

namespace bf {

namespace {
constexpr float kZoomStep = 0.85f;
constexpr float kNearestOrtho = 2.0f;
constexpr float kFarthestOrtho = 60.0f;
constexpr const char* kDailyRewardCanvas = "DailyCanvas";

// The replayed world takes no taps: the run screen's own buttons (Reset, Eject, pause, coins, the end
// panel's row) would only mislead, so they are hidden each frame once the run has shown them and
// before the picture is drawn. The force button stays until the launch, its bar shows the press.
class RunControlsHidden final : public WorldSystem {
 public:
  explicit RunControlsHidden(const GamePlayCTL& run) : run_(run) {}
  void LateFrame() override {
    const RunWidgets& w = run_.widgets;
    for (const Ref<GameObject>* widget : {&w._ButtonEject, &w._BtnWatchCoins, &w._BtnSetting, &w._GridButtonBottom}) {
      Show(*widget, false);
    }
    if (run_.IsLaunched()) Show(w._ButtonStart, false);
  }

 private:
  const GamePlayCTL& run_;
};
}  // namespace

ReplayViewer::ReplayViewer(RunRecording recording, std::filesystem::path file, std::string language)
    : recording_(std::move(recording)), file_(std::move(file)), language_(std::move(language)) {}

ReplayViewer::~ReplayViewer() {
  // The scene goes before the driver that points into it.
  driver_.reset();
  world_.reset();
}

// A fresh world played up to the watched run's press, unseen: the earlier
// runs of the session are not shown.
bool ReplayViewer::Open(std::string& why) {
  driver_.reset();
  world_.reset();
  bar_ = nullptr;
  follow_ = nullptr;
  backend_ = nullptr;
  world_ = std::make_unique<World>(WorldOptions{recording_.seed, {}});
  SettingsStore* save = world_->SetService(SettingsStore::InMemory());
  // Stored before the scene is made, whose labels take their texts as they
  // wake, in a save that is no first launch's, which would be wiped and take
  // the system's language.
  save->SetString(keys::kNew, keys::kNewValue);
  if (!language_.empty()) save->SetString(kLanguageKey, language_);
  world_->AddSystem(std::make_unique<RenderSystem>(*world_));
  const std::optional<QuietScene> scene = OpenQuietScene(*world_);
  if (!scene) {
    why = "the game scene cannot be loaded";
    return false;
  }
  driver_ = std::make_unique<ReplayDriver>(*world_, *scene, recording_);
  if (why = driver_->Check(); !why.empty()) return false;
  while (driver_->frame() < recording_.watchFrom) driver_->Advance();
  // After the driver's own frame hooks, so a control a recorded call shows is hidden in the same frame.
  world_->AddSystem(std::make_unique<RunControlsHidden>(*scene->run));
  // The replayed world's save is a fresh one, whose daily reward would cover the run.
  if (GameObject* daily = world_->Find(kDailyRewardCanvas)) daily->SetActive(false);
  bar_ = world_->FindObjectOfType<ReplayBar>(true);
  follow_ = world_->FindObjectOfType<CameraFl>(true);
  if (!bar_) log::Warn("replay: the game scene has no replay bar; the replay plays without one");
  speed_ = 0;
  clock_ = FrameClock();
  paused_ = false;
  free_ = false;
  dragging_ = false;
  return true;
}

bool ReplayViewer::Attach(Window& window, const AudioSystem::Mix& mix) {
  auto created = GlBackend::Create(window.gles());
  if (!created) return false;
  backend_ = created.get();
  world_->GetSystem<RenderSystem>()->SetBackend(std::move(created));
  AudioSystem::AddWithDevice(*world_).SetMix(mix);
  return true;
}

// The bar's button a click is on, or the key standing for one.
ReplayControl ReplayViewer::ControlAsked() const {
  if (Input::GetMouseButtonDown(0) && bar_) {
    if (const ReplayControl clicked = bar_->ControlAt(Input::mousePosition()); clicked != ReplayControl::None) {
      return clicked;
    }
  }
  constexpr std::pair<Key, ReplayControl> kKeys[] = {
      {Key::Escape, ReplayControl::Back},         {Key::Space, ReplayControl::Pause},
      {Key::RightArrow, ReplayControl::Step},     {Key::Alpha1, ReplayControl::Speed1},
      {Key::Alpha2, ReplayControl::SpeedQuarter}, {Key::Alpha3, ReplayControl::SpeedTenth}};
  for (const auto& [key, control] : kKeys) {
    if (Input::GetKeyDown(key)) return control;
  }
  return ReplayControl::None;
}

bool ReplayViewer::Steer(bool& restart) {
  const ReplayControl control = ControlAsked();
  switch (control) {
    case ReplayControl::Back:
      return false;
    case ReplayControl::Pause:
      paused_ = !paused_;
      break;
    case ReplayControl::Step:
      paused_ = true;
      step_ = true;
      break;
    case ReplayControl::Speed1:
    case ReplayControl::SpeedQuarter:
    case ReplayControl::SpeedTenth:
      speed_ = static_cast<int>(control) - static_cast<int>(ReplayControl::Speed1);
      clock_ = FrameClock();
      break;
    case ReplayControl::None:
      break;
  }
  if (Input::GetKeyDown(Key::C) && free_) {
    free_ = false;
    if (follow_) follow_->SetEnabled(true);
  }
  if (Input::GetKeyDown(Key::S) && !file_.empty()) {
    if (auto renamed = ReplayShelf(file_.parent_path()).Star(file_, !ReplayShelf::IsStarred(file_))) file_ = *renamed;
  }
  if (Input::GetKeyDown(Key::R)) restart = true;
  // A click on a button is no drag of the camera.
  MoveCamera(control == ReplayControl::None);
  return true;
}

// A drag moves the view (the world follows the pointer); the wheel or Up and Down zoom.
void ReplayViewer::MoveCamera(bool mayDrag) {
  Camera* camera = follow_ ? follow_->GetComponent<Camera>() : nullptr;
  if (!camera) return;
  const Vec2 pointer = Input::mousePosition();
  float zoom = Input::mouseScrollDelta();
  if (Input::GetKey(Key::UpArrow)) zoom += 0.25f;
  if (Input::GetKey(Key::DownArrow)) zoom -= 0.25f;
  Vec2 moved(0.0f);
  if (Input::GetMouseButtonDown(0)) {
    dragging_ = mayDrag;
  } else if (dragging_) {
    moved = pointer - lastPointer_;
  }
  if (!Input::GetMouseButton(0)) dragging_ = false;
  lastPointer_ = pointer;
  if (zoom == 0.0f && moved == Vec2(0.0f)) return;
  if (!free_) {
    free_ = true;
    follow_->SetEnabled(false);
  }
  camera->orthographicSize =
      std::clamp(camera->orthographicSize * std::pow(kZoomStep, zoom), kNearestOrtho, kFarthestOrtho);
  const float worldPerPixel = 2.0f * camera->orthographicSize / static_cast<float>(Screen::height());
  Transform& place = camera->transform();
  place.SetPosition(place.position() - Vec3(moved * worldPerPixel, 0.0f));
}

void ReplayViewer::Play(double elapsed) {
  const bool ended = driver_->Finished();
  // The run's sounds at the replay's speed, held while it stands still.
  AudioSystem::Of(*world_).SetPlaybackRate(ended || paused_ ? 0.0f : kSpeeds[speed_]);
  int frames = 0;
  if (!ended && step_) {
    frames = 1;
  } else if (!ended && !paused_) {
    frames = clock_.Due(elapsed, kSpeeds[speed_]);
  }
  step_ = false;
  if (frames == 0) world_->Redraw();
  for (int i = 0; i < frames && !driver_->Finished(); ++i) driver_->Advance();
}

void ReplayViewer::Present() {
  if (!bar_) return;
  ReplayBarView view;
  view.speed = kSpeeds[speed_];
  view.speedIndex = speed_;
  view.paused = paused_;
  view.ended = driver_->Finished();
  view.freeCamera = free_;
  view.starred = !file_.empty() && ReplayShelf::IsStarred(file_);
  view.seconds = static_cast<double>(driver_->frame() - recording_.watchFrom) * ReplayDriver::kFrameSeconds;
  view.totalSeconds = static_cast<double>(recording_.endFrame - recording_.watchFrom) * ReplayDriver::kFrameSeconds;
  bar_->Present(view);
}

int ReplayViewer::Run(Window& window, const Options& options) {
  if (!Attach(window, options.mix)) return 1;
  int result = 0;
  // Pictures and scripts take one picture per 1/60 s, whatever the machine's speed.
  const bool fixedStep = !options.screenshot.empty() || !options.shots.empty() || options.beforeFrame;
  RunWindowFrames(window, *backend_, options.frames, [&](int frame, double elapsed) {
    const int scripted = options.beforeFrame ? options.beforeFrame(frame) : frame;
    InputFrame::Advance();
    bool restart = false;
    const bool open = Steer(restart);
    HandleFullscreenKey(window, options.fullscreenKey);
    // The replayed world sees none of the player's presses.
    InputFrame::ClearEdges();
    if (!open) return false;
    if (restart) {
      std::string why;
      if (!Open(why) || !Attach(window, options.mix)) {
        log::Error("replay: cannot start again: {}", why);
        result = 1;
        return false;
      }
    }
    Present();
    Play(fixedStep ? FrameClock::kFrameSeconds : elapsed);
    const bool last = frame == options.frames;
    if (last && !options.screenshot.empty() && !WriteScreenshot(*backend_, options.screenshot)) result = 1;
    for (const auto& [at, file] : options.shots) {
      if (at == scripted && !WriteScreenshot(*backend_, file)) result = 1;
    }
    return true;
  });
  if (driver_->Diverged()) log::Warn("replay: the run did not follow its recording");
  log::Info("replay closed at frame {} of {}", driver_->frame(), recording_.endFrame);
  world_->GetSystem<RenderSystem>()->SetBackend(nullptr);
  backend_ = nullptr;
  return result;
}

}  // namespace bf
