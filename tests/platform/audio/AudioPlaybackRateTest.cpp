// A slow replay's sounds: every voice is heard at the world's playback rate,
// at once, while its clip advances with the world's frames alone, so a
// redraw of a world that did not tick (a paused replay) moves nothing on.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "support/RecordingAudio.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(AudioPlaybackRate, VoicesAreHeardAtTheRateAndAdvanceWithTheFrames) {
  World world;
  auto played = test::RecordingAudio::Install(world);
  AudioSystem& audio = AudioSystem::Of(world);
  auto* hit = world.CreateGameObject("hit")->AddComponent<AudioSource>();
  hit->clip = test::MemoryClip("hit");  // 0.1 s
  hit->pitch = 2.0f;

  audio.SetPlaybackRate(0.25f);
  hit->Play();
  ASSERT_EQ(played->size(), 1u);
  EXPECT_FLOAT_EQ((*played)[0].pitch, 0.5f) << "a quarter of its own pitch";
  const int voice = 1;
  world.Tick(kFrame);
  world.Tick(kFrame);
  EXPECT_NEAR(audio.Time(voice), 2.0f * 2.0f * kFrame, 1e-5f) << "two frames of the clip at its own pitch";
  world.Redraw();
  world.Redraw();
  EXPECT_NEAR(audio.Time(voice), 2.0f * 2.0f * kFrame, 1e-5f) << "a redraw is no frame";

  audio.SetPlaybackRate(0.0f);
  EXPECT_FLOAT_EQ((*played)[0].lastPitch, 0.0f) << "held at once, without a tick";
  audio.SetPlaybackRate(1.0f);
  EXPECT_FLOAT_EQ((*played)[0].lastPitch, 2.0f);
  for (int i = 0; i < 2; ++i) world.Tick(kFrame);
  EXPECT_EQ(audio.voiceCount(), 0) << "the clip ended after 0.1 s of it";
}

}  // namespace
}  // namespace bf
