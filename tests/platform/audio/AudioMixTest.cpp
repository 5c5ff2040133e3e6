// The player's volumes: the master volume scales every voice, the music and
// effects volumes their own sources, and a change reaches voices already
// sounding on the next frame.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "support/RecordingAudio.h"

namespace bf {
namespace {

TEST(AudioMix, MasterScalesAllAndEachGroupItsOwnSourcesAtOnce) {
  World world;
  auto played = test::RecordingAudio::Install(world);
  AudioSystem& audio = AudioSystem::Of(world);
  auto* music = world.CreateGameObject("music")->AddComponent<AudioSource>();
  music->music = true;
  music->volume = 0.5f;
  music->loop = true;
  music->clip = test::MemoryClip("tune");
  auto* effect = world.CreateGameObject("hit")->AddComponent<AudioSource>();
  effect->clip = test::MemoryClip("hit");
  effect->loop = true;

  audio.SetMix({0.5f, 0.2f, 0.8f});
  music->Play();
  effect->Play();
  ASSERT_EQ(played->size(), 2u);
  EXPECT_FLOAT_EQ((*played)[0].gain, 0.5f * 0.5f * 0.2f);
  EXPECT_FLOAT_EQ((*played)[1].gain, 1.0f * 0.5f * 0.8f);

  audio.SetMix({1.0f, 0.0f, 1.0f});
  world.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ((*played)[0].lastGain, 0.0f) << "music silenced while it plays";
  EXPECT_FLOAT_EQ((*played)[1].lastGain, 1.0f);

  audio.SetMix({7.0f, -1.0f, 0.5f});
  EXPECT_EQ(audio.mix().master, 1.0f) << "kept within 0..1";
  EXPECT_EQ(audio.mix().music, 0.0f);
}

}  // namespace
}  // namespace bf
