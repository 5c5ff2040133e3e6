#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "TestWav.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/World.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// OpenAL Soft's "wave" driver mixes into a WAV file instead of a sound card,
// in real time. The configuration is read once per process, so every test
// here records into the same file; each reads it after closing its device.
class WaveOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new test::TempDir();
    output = dir->path() / "mix.wav";
    std::ofstream(dir->path() / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << output.string() << "\n";
    setenv("ALSOFT_CONF", (dir->path() / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  void SetUp() override {
    AudioClipCache::Instance().Clear();
    test::WriteToneWav(dir->path() / "assets/Sounds/tone.wav", 0.3f, 22050, 1, 0.8f);
  }

  // Peak of what the device wrote while `play` ran for about half a second;
  // -1 when no device opened. With `beforeDevice` the sound starts while the
  // world has no device yet and must carry over when one is added.
  int RecordPeak(const std::function<void(AudioSource&)>& play, bool beforeDevice = false) {
    std::filesystem::remove(output);
    {
      World world(WorldOptions{1, (dir->path() / "assets").string()});
      auto* source = world.CreateGameObject("speaker")->AddComponent<AudioSource>();
      if (beforeDevice) play(*source);
      AudioSystem& system = AudioSystem::AddWithDevice(world);
      if (dynamic_cast<OpenALBackend*>(&system.backend()) == nullptr) return -1;
      if (!beforeDevice) play(*source);
      for (int frame = 0; frame < 30; ++frame) {
        world.Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      }
    }  // closing the device finishes the file
    auto recorded = AudioClipData::Open(output, "mix");
    int peak = 0;
    for (std::int16_t s : recorded->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return recorded->Samples().empty() ? -2 : peak;
  }

  static test::TempDir* dir;
  static std::filesystem::path output;
};

test::TempDir* WaveOutput::dir = nullptr;
std::filesystem::path WaveOutput::output;

TEST_F(WaveOutput, OneShotIsHeardAndAMutedOneIsNot) {
  const int loud = RecordPeak([](AudioSource& s) { s.PlayOneShot(AudioClip::Load("Sounds/tone"), 1.0f); });
  if (loud == -1) GTEST_SKIP() << "no OpenAL device could be opened with the wave-file driver";
  ASSERT_NE(loud, -2) << "the wave driver wrote no samples";
  EXPECT_GT(loud, 8000);

  const int muted = RecordPeak([](AudioSource& s) {
    s.mute = true;
    s.PlayOneShot(AudioClip::Load("Sounds/tone"), 1.0f);
  });
  ASSERT_GE(muted, 0);
  EXPECT_LT(muted, 50);
}

TEST_F(WaveOutput, ASoundStartedBeforeTheDeviceOpensIsHeardOnIt) {
  const int peak = RecordPeak(
      [](AudioSource& s) {
        s.clip = AudioClip::Load("Sounds/tone");
        s.loop = true;
        s.Play();
      },
      true);
  if (peak == -1) GTEST_SKIP() << "no OpenAL device could be opened with the wave-file driver";
  EXPECT_GT(peak, 8000);
}

}  // namespace
}  // namespace bf
