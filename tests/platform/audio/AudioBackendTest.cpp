/*
 * Runs an AudioSystem against a recording device and checks what it is asked to sound. The fixture
 * writes a 1 s tone, gives the backend to the system and keeps a pointer for reading it back.
 * Tests change the source, camera or listener, tick the world where a change needs a frame to
 * arrive, and then inspect the recorded voice or listener. The clip cache and
 * AudioListener::volume are shared by the whole process, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestWav.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "support/TempDir.h"

namespace bf {

namespace {

// Records what the audio system asks a device to sound.
class RecordingBackend final : public AudioBackend {
 public:
  struct Voice {
    VoiceParams params;
    bool paused = false;
    float offset = 0.0f;
  };
  std::map<Handle, Voice> voices;
  // Starts away from the origin, so a listener that was never set cannot pass for one placed at
  // zero.
  Vec3 listener{-1.0f};
  bool listenerPaused = false;
  Handle next = 1;

  Handle Start(const AudioClip&, const VoiceParams& params, float offset) override {
    voices[next] = {params, false, offset};
    return next++;
  }
  void Update(Handle voice, const VoiceParams& params, bool paused) override {
    // at() throws on a handle that was never started or is already stopped, so a late update fails
    // the test.
    voices.at(voice).params = params;
    voices.at(voice).paused = paused;
  }
  void Seek(Handle voice, float offset) override { voices.at(voice).offset = offset; }
  void Stop(Handle voice) override { voices.erase(voice); }
  void SetListener(const Vec3& position, bool paused) override {
    listener = position;
    listenerPaused = paused;
  }
};

class Backend : public ::testing::Test {
 protected:
  Backend() {
    AudioClipCache::Instance().Clear();
    test::WriteToneWav(dir / "Sounds/tone.wav", 1.0f);
    world = std::make_unique<World>(WorldOptions{1, dir.path().string()});
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move below. The system owns the backend from then on, so this pointer must
    // not outlive the world.
    device = backend.get();
    world->AddSystem(std::make_unique<AudioSystem>(*world, std::move(backend)));
    source = world->CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("Sounds/tone");
  }
  ~Backend() override {
    AudioListener::volume = 1.0f;
    AudioClipCache::Instance().Clear();
  }
  const RecordingBackend::Voice& Only() const {
    EXPECT_EQ(device->voices.size(), 1u);
    return device->voices.begin()->second;
  }
  test::TempDir dir;
  std::unique_ptr<World> world;
  RecordingBackend* device = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(Backend, SourceSettingsReachTheDeviceWhileSounding) {
  source->volume = 0.5f;
  source->PlayOneShot(source->clip, 0.8f);
  // Source volume times the one-shot's own scale: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(Only().params.gain, 0.4f);
  EXPECT_FALSE(Only().params.loop);  // one-shots never loop

  source->pitch = 0.2f;  // slow motion, as game code sets it
  AudioListener::volume = 0.5f;
  world->Tick(0.1f);
  EXPECT_FLOAT_EQ(Only().params.pitch, 0.2f);
  // The one-shot's scale still counts after the tick: 0.5 * 0.8 * 0.5 from the listener = 0.2.
  EXPECT_FLOAT_EQ(Only().params.gain, 0.2f);
  source->mute = true;
  world->Tick(0.1f);
  EXPECT_FLOAT_EQ(Only().params.gain, 0.0f);

  source->mute = false;
  source->spatial = true;
  source->transform().SetPosition(Vec3(4, 5, 0));
  world->Tick(0.1f);
  EXPECT_TRUE(Only().params.spatial);
  EXPECT_EQ(Only().params.position, Vec3(4, 5, 0));
}

TEST_F(Backend, PauseSeekAndEndReachTheDevice) {
  // No tick runs until the source is played again: pause, seek and stop must reach the device
  // within the call.
  source->loop = true;
  source->Play();
  EXPECT_TRUE(Only().params.loop);
  source->Pause();
  EXPECT_TRUE(Only().paused);
  source->UnPause();
  source->SetTime(0.75f);
  EXPECT_FLOAT_EQ(Only().offset, 0.75f);
  EXPECT_FALSE(Only().paused);
  source->Stop();
  EXPECT_TRUE(device->voices.empty());

  source->loop = false;
  source->Play();
  world->Tick(1.1f);
  EXPECT_TRUE(device->voices.empty());  // the clip ended, so did the device's voice
}

TEST_F(Backend, WorldIsHeardFromTheMainCameraUnlessAListenerIsSet) {
  world->Tick(0.01f);
  EXPECT_EQ(device->listener, Vec3(0.0f));
  GameObject* eye = world->CreateGameObject("Main Camera");
  eye->transform().SetPosition(Vec3(7, 2, -10));
  eye->AddComponent<Camera>()->isMain = true;
  world->Tick(0.01f);
  EXPECT_EQ(device->listener, Vec3(7, 2, 0));  // in the game plane, not at the camera's depth
  eye->transform().SetPosition(Vec3(9, 3, -10));
  world->Tick(0.01f);
  EXPECT_EQ(device->listener, Vec3(9, 3, 0));

  GameObject* ears = world->CreateGameObject("ears");
  ears->transform().SetPosition(Vec3(-5, 1, 0));
  auto* listener = ears->AddComponent<AudioListener>();
  world->Tick(0.01f);
  EXPECT_EQ(device->listener, Vec3(-5, 1, 0));
  // With the listener disabled, the camera is used again at its latest place, not where it stood
  // when first found.
  listener->SetEnabled(false);
  world->Tick(0.01f);
  EXPECT_EQ(device->listener, Vec3(9, 3, 0));

  world->SetPaused(true);
  // A paused world must still pass its pause on to the device when ticked.
  world->Tick(0.01f);
  EXPECT_TRUE(device->listenerPaused);
}

}  // namespace
}  // namespace bf
