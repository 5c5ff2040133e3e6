/*
 * Checks that RandomAudio::Play picks one clip of a list and plays it through the AudioSource on
 * its own object, and that it stays silent when it has no clip, no source or no permission to
 * sound. RecordingAudio is installed in the world first, and the tests read its shared list of
 * played clips.
 */
#include <gtest/gtest.h>

#include "game/RandomAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "support/RecordingAudio.h"

namespace bf::test {
namespace {

class RandomAudioTest : public ::testing::Test {
 protected:
  RandomAudioTest() : played(RecordingAudio::Install(world)) {
    GameObject* node = world.CreateGameObject("sounds");
    node->AddComponent<AudioSource>()->volume = 0.5f;
    player = node->AddComponent<RandomAudio>();
  }
  // Must stay declared above played: members are built in this order, and Install needs a finished
  // world.
  World world;
  std::shared_ptr<std::vector<RecordingAudio::Played>> played;
  RandomAudio* player = nullptr;
};

TEST_F(RandomAudioTest, PlaysOneClipOfTheListAtTheVolumeScale) {
  const std::vector<AudioClip> clips{MemoryClip("a"), MemoryClip("b"), MemoryClip("c")};
  bool seen[3] = {false, false, false};
  // With even odds, the chance that one of three clips is missing after 60 picks is about 3 *
  // (2/3)^60, below one in a billion.
  for (int i = 0; i < 60; ++i) player->Play(clips, 0.6f);
  ASSERT_EQ(played->size(), 60u);
  for (const auto& p : *played) {
    EXPECT_FLOAT_EQ(p.gain, 0.5f * 0.6f);
    ASSERT_EQ(p.clip.size(), 1u);
    // Each clip holds a single byte, its letter, so 'b' - 'a' marks entry 1.
    seen[p.clip[0] - 'a'] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "every clip of the list can come up";
}

TEST_F(RandomAudioTest, AnEmptyListOrSoundSwitchedOffPlaysNothing) {
  player->Play({}, 1.0f);
  EXPECT_TRUE(played->empty());
  Settings().SetFloat("Sound", -1.0f);
  player->Play({MemoryClip("a")}, 1.0f);
  EXPECT_TRUE(played->empty());
  // The same player sounds again after this, so the switch has to be read at each Play and not
  // once at the start.
  Settings().SetFloat("Sound", 1.0f);
  player->Play({MemoryClip("a")}, 1.0f);
  EXPECT_EQ(played->size(), 1u);
}

TEST_F(RandomAudioTest, WithoutAnAudioSourceNothingPlays) {
  auto* lone = world.CreateGameObject("lone")->AddComponent<RandomAudio>();
  lone->Play({MemoryClip("a")}, 1.0f);
  EXPECT_EQ(lone->_AudioSorce(), nullptr);
  EXPECT_TRUE(played->empty());
}

}  // namespace
}  // namespace bf::test
