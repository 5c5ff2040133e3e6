/*
 * Counts a random fake percentage up on the bar and label, then starts the scene load and adds its
 * real progress to that count. Start and LoadLevel each launch their own run of the same routine,
 * and both runs write to the same bar and label.
 */
#include "menus/Loading.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<Loading>("Loading")
                             .Field("loadingImg", &Loading::loadingImg)
                             .Field("textProcess", &Loading::textProcess)
                             .Method("LoadLevel", &Loading::LoadLevel)
                             .Register();

constexpr float kFirstWait = 0.3f;
constexpr int kDrawRange = 10000;
constexpr int kFakeSpread = 20;
constexpr int kFakeFloor = 60;  // the fake count reaches 60 to 79 percent
constexpr float kStepWait = 0.03f;
constexpr float kLastWait = 0.5f;
constexpr float kHeldProgress = 0.9f;

}  // namespace

void Loading::Start() { StartRoutine(LoadAsyncGame(kGameScene)); }

void Loading::LoadLevel(int scene) { StartRoutine(LoadAsyncGame(scene)); }

void Loading::Show(float bar, int percent) {
  if (Picture* picture = loadingImg.Get()) picture->SetFillAmount(bar);
  if (Label* text = textProcess.Get()) text->SetText(std::to_string(percent) + "%");
}

Routine Loading::LoadAsyncGame(int scene) {
  Show(0.0f, 0);
  co_await WaitSeconds(kFirstWait);
  // A draw of 4537 leaves 17 after the modulo and gives a fake count of 77; the wait that follows
  // is then 0.12 s.
  const int fake = world().Rng().Range(0, kDrawRange) % kFakeSpread + kFakeFloor;
  // The longer the fake count, the shorter the wait before it: 0.8 s down to 0.04 s.
  co_await WaitSeconds(3.2f - 0.04f * static_cast<float>(fake));
  for (int i = 0; i < fake; ++i) {
    Show(static_cast<float>(i) * 0.01f, i);
    co_await WaitSeconds(kStepWait);
  }
  co_await WaitSeconds(kLastWait);
  const std::shared_ptr<SceneLoad> load = SceneManager::Of(world()).LoadSceneAsync(scene);
  while (!load->isDone()) {
    // With a fake count of 65, a progress of 0.3 adds 20 and shows 85. At 0.9 the sum would be
    // 125, hence the cap at 100.
    const int shown = std::min(100, static_cast<int>(std::nearbyint(load->progress() / kHeldProgress * 60.0f)) + fake);
    Show(std::min(1.0f, static_cast<float>(shown) / 100.0f), shown);
    co_await NextFrame();
  }
}

}  // namespace bf
