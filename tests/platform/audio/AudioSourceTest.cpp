/*
 * Checks how voices advance, loop, end, pause and fall silent with no device attached. The fixture
 * puts one source in a world with a 0.5 s main clip and a 0.1 s clip for one-shots. Tests start
 * sounds through the source, and Run ticks the world so that the audio system moves them on. The
 * outcome is read from the source's time and isPlaying(), which speak for the main clip, and from
 * the system's voice count, which includes one-shots.
 */
#include <gtest/gtest.h>

#include "TestWav.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// Without a device: the voices still keep time on the world's real clock.
class Sources : public ::testing::Test {
 protected:
  Sources() {
    AudioClipCache::Instance().Clear();
    test::WriteToneWav(dir / "Sounds/half.wav", 0.5f);
    test::WriteToneWav(dir / "Sounds/tick.wav", 0.1f);
    world = std::make_unique<World>(WorldOptions{1, dir.path().string()});
    half = AudioClip::Load("Sounds/half");
    tick = AudioClip::Load("Sounds/tick");
    source = world->CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->clip = half;
  }
  ~Sources() override {
    AudioListener::pause = false;
    AudioClipCache::Instance().Clear();
  }
  void Run(float seconds, float step = 0.05f) {
    // The slack of 1e-4 keeps rounding in the summed t from adding a tick: 0.3 s in steps of 0.05
    // is six ticks.
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) world->Tick(step);
  }
  test::TempDir dir;
  std::unique_ptr<World> world;
  AudioClip half, tick;
  AudioSource* source = nullptr;
};

TEST_F(Sources, MainClipKeepsTimeByPitchAndEndsUnlessLooping) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    float timeScale;
    float run;
    bool playing;
    float time;
  };
  // The clip lasts 0.5 s, and a voice that has ended reports time 0. Double pitch covers 0.3 * 2 =
  // 0.6 s and so ends, half pitch covers 0.6 * 0.5 = 0.3 s, and the loop wraps to 0.7 - 0.5 = 0.2
  // s.
  const Case cases[] = {
      {"midway", 1.0f, false, 1.0f, 0.3f, true, 0.3f},
      {"ended", 1.0f, false, 1.0f, 0.55f, false, 0.0f},
      {"double pitch ends sooner", 2.0f, false, 1.0f, 0.3f, false, 0.0f},
      {"half pitch", 0.5f, false, 1.0f, 0.6f, true, 0.3f},
      {"loop wraps", 1.0f, true, 1.0f, 0.7f, true, 0.2f},
      {"pitch zero holds", 0.0f, false, 1.0f, 1.0f, true, 0.0f},
      // Sound runs on real time; the game lowers the pitch itself for slow motion.
      {"time scale does not slow it", 1.0f, false, 0.0f, 0.3f, true, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source->pitch = c.pitch;
    source->loop = c.loop;
    world->time().timeScale = c.timeScale;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(c.run);
    EXPECT_EQ(source->isPlaying(), c.playing);
    EXPECT_NEAR(source->time(), c.time, 1e-3f);
    // The looping, zero-pitch and midway cases are still sounding here, and the next case reuses
    // the same source.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(Sources, PauseHoldsThePlaceAndPlayRestarts) {
  source->Play();
  Run(0.2f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Twice the clip's length, so a voice that kept running through the pause would be past its end.
  Run(1.0f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Run(0.1f);
  EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
  source->Play();
  EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
  // From 0.45 s another 0.1 s passes the 0.5 s end, so the end must be judged from the place
  // sought to, not from the time since Play.
  source->SetTime(0.45f);
  Run(0.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sources, OneShotsOverlapWithoutTouchingTheMainClip) {
  AudioSystem& system = AudioSystem::Of(*world);
  source->PlayOneShot(tick, 0.5f);
  source->PlayOneShot(tick, 1.0f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(system.voiceCount(), 2);
  source->Play();
  EXPECT_EQ(system.voiceCount(), 3);
  Run(0.15f);
  EXPECT_EQ(system.voiceCount(), 1);  // only the half-second main clip is left
  EXPECT_TRUE(source->isPlaying());
  // A loop flag is for the main clip only.
  source->loop = true;
  source->PlayOneShot(tick);
  // The main clip stays alive through this run, so a one-shot that had picked up the loop flag
  // would make the count 2.
  Run(0.15f);
  EXPECT_EQ(system.voiceCount(), 1);
}

TEST_F(Sources, ListenerPauseAndApplicationPauseHoldEveryVoice) {
  source->Play();
  Run(0.1f);
  AudioListener::pause = true;
  // The world is still ticked under both kinds of pause, so the voices themselves must be held. A
  // second is longer than the clip, and a running voice would have ended.
  Run(1.0f);
  EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
  AudioListener::pause = false;
  world->SetPaused(true);
  Run(1.0f);
  EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
  world->SetPaused(false);
  Run(0.1f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(Sources, DisablingOrDestroyingTheSourceSilencesItsVoices) {
  AudioSystem& system = AudioSystem::Of(*world);
  source->Play();
  source->PlayOneShot(tick);
  // Disabling drops the voices instead of holding them, so the source needs a new Play once it is
  // enabled again.
  source->SetEnabled(false);
  EXPECT_EQ(system.voiceCount(), 0);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // a disabled source does not start
  source->PlayOneShot(tick);
  EXPECT_EQ(system.voiceCount(), 0);

  source->SetEnabled(true);
  source->Play();
  source->PlayOneShot(tick);
  world->Destroy(&source->gameObject());
  // Two ticks leave room for a destruction that is completed during a frame. Together they last
  // 0.02 s, less than either clip, so the voices cannot just have run out. The source pointer must
  // not be used from here on.
  world->Tick(0.01f);
  world->Tick(0.01f);
  EXPECT_EQ(system.voiceCount(), 0);
}

TEST_F(Sources, SceneDataNamesTheClipAndPlayOnAwakeStartsIt) {
  auto speaker = world->resources().ParseTemplate(R"({
    "name": "Music",
    "components": [ { "type": "AudioSource", "clip": "Sounds/half", "volume": 0.4, "pitch": 1.5,
                      "loop": true, "playOnAwake": true, "mute": true } ]
  })", "Test/Music");
  // Nothing here calls Play: creating the object from its template has to start the sound.
  GameObject* copy = world->Instantiate(TemplateRef(speaker));
  auto* music = copy->GetComponent<AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip, half);  // the cache hands back the clip already loaded
  EXPECT_FLOAT_EQ(music->volume, 0.4f);
  EXPECT_FLOAT_EQ(music->pitch, 1.5f);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->mute);
  EXPECT_TRUE(music->isPlaying());
  Run(1.0f);
  EXPECT_TRUE(music->isPlaying());  // muted still keeps time, and loops
  EXPECT_NEAR(music->time(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace bf
