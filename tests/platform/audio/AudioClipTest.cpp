/*
 * Checks how sound files become clips: their decoded length, format and level, the sharing of
 * decoded data through a process-wide cache, and the result for a missing or broken file. Tones
 * are written to a temporary directory and loaded by a path without its extension, through a
 * Resources object or with a world in place. The cache is emptied around each test so that entries
 * do not carry over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestWav.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

class Clips : public ::testing::Test {
 protected:
  void SetUp() override { AudioClipCache::Instance().Clear(); }
  void TearDown() override { AudioClipCache::Instance().Clear(); }
  test::TempDir dir;
};

TEST_F(Clips, DecodesLengthRateAndChannelsOfWavFiles) {
  struct Case {
    const char* name;
    float seconds;
    int rate;
    int channels;
    bool floats;
  };
  const Case cases[] = {{"mono", 0.5f, 22050, 1, false},
                        {"stereo", 0.25f, 44100, 2, false},
                        {"short", 0.01f, 22050, 1, false},
                        {"float", 0.2f, 22050, 1, true}};
  for (const Case& c : cases) {
    test::WriteToneWav(dir / (std::string("Sounds/") + c.name + ".wav"), c.seconds, c.rate, c.channels, 0.5f, c.floats);
  }
  Resources resources(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClip clip = AudioClip::Load(resources, std::string("Sounds/") + c.name);
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.path(), std::string("Sounds/") + c.name);
    EXPECT_EQ(clip.frequency(), c.rate);
    EXPECT_EQ(clip.channels(), c.channels);
    // Only whole frames are written, so a clip may be up to one frame short: 0.01 s at 22050 Hz is
    // 220.5 frames, stored as 220.
    EXPECT_NEAR(clip.length(), c.seconds, 1.0f / c.rate);
    // samples() counts frames, while the data holds one value per channel: 0.25 s of stereo at
    // 44100 Hz is 11025 frames and 22050 values.
    EXPECT_EQ(static_cast<std::int64_t>(clip.data()->Samples().size()), clip.samples() * c.channels);
    // Half of full scale, whether the file held integers or floats.
    int peak = 0;
    for (std::int16_t s : clip.data()->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak, 16384, 300);
  }
}

TEST_F(Clips, SamePathIsDecodedOnceAndSharedOtherRootsKeptApart) {
  test::WriteToneWav(dir / "a/Sounds/hit.wav", 0.1f);
  test::WriteToneWav(dir / "b/Sounds/hit.wav", 0.3f);
  Resources a(dir / "a");
  Resources b(dir / "b");
  AudioClip first = AudioClip::Load(a, "Sounds/hit");
  AudioClip again = AudioClip::Load(a, "Sounds/hit");
  EXPECT_EQ(first, again);
  // Equal data pointers show that the second load reused the decoded samples instead of making a
  // matching copy.
  EXPECT_EQ(first.data(), again.data());
  // The root is part of a clip's identity, so three loads of one relative name leave two cache
  // entries.
  AudioClip other = AudioClip::Load(b, "Sounds/hit");
  EXPECT_FALSE(other == first);
  EXPECT_NEAR(other.length(), 0.3f, 1e-3f);
  EXPECT_EQ(AudioClipCache::Instance().size(), 2u);
}

TEST_F(Clips, MissingOrUndecodableClipIsEmptyNamedAndPlaysNothing) {
  std::filesystem::create_directories(dir / "Sounds");
  // This file exists but fails in decoding, while the other path has no file to find.
  std::ofstream(dir / "Sounds/broken.wav") << "not a sound file at all";
  World world(WorldOptions{1, dir.path().string()});
  test::LogCapture log;
  for (const char* path : {"Sounds/nothing_here", "Sounds/broken"}) {
    SCOPED_TRACE(path);
    AudioClip clip = AudioClip::Load(path);
    // A clip that failed to load still tests true; empty() tells that it has nothing to play.
    EXPECT_TRUE(clip);
    EXPECT_TRUE(clip.empty());
    EXPECT_EQ(clip.path(), path);
    EXPECT_EQ(clip.length(), 0.0f);
    // Asking again gives the same cached empty clip rather than a new attempt.
    EXPECT_EQ(AudioClip::Load(path), clip);

    auto* source = world.CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->isPlaying());
    world.Tick(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::Of(world).voiceCount(), 0);
    EXPECT_EQ(log.Count(path), 1);  // reported once, however often it is asked for
  }
}

}  // namespace
}  // namespace bf
