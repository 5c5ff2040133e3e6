#include <gtest/gtest.h>

#include "StickManTestWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"
#include "ragdoll/SlowOnHit.h"
#include "ragdoll/SoundHit.h"

namespace bf::test {
namespace {

class HitMarkersTest : public StickManTestWorld {
 protected:
  // The speed lies along x alone, so the length of the relative velocity is the number given.
  Collision From(GameObject& other, float speed) {
    Collision c;
    c.gameObject = &other;
    c.relativeVelocity = Vec3(speed, 0.0f, 0.0f);
    return c;
  }
};

TEST_F(HitMarkersTest, ASoundObjectSoundsForBodyPartsHittingHardEnough) {
  StickMan* man = Spawn();
  GameObject* crate = world.CreateGameObject("crate");
  // With the volume at 1 the expected gain is simply speed / 30: 10 gives 0.33 and 45 gives 1.5.
  crate->AddComponent<AudioSource>()->volume = 1.0f;
  auto* sound = crate->AddComponent<SoundHit>();
  sound->_AudioClip = {MemoryClip("thud")};
  GameObject* rock = world.CreateGameObject("rock");
  played->clear();

  struct Case {
    GameObject* other;
    float speed;
    bool showcase;
    float gain;  // < 0: silent
  };
  GameObject* arm = &man->Part("armLU")->gameObject();
  const Case cases[] = {
      {arm, 9.9f, false, -1.0f},     // below the minimum
      {arm, 10.0f, false, 10.0f / 30.0f},
      {arm, 45.0f, false, 1.5f},     // not clamped
      {rock, 45.0f, false, -1.0f},   // only body parts sound it
      {arm, 20.0f, true, -1.0f},     // the showcase is silent
  };
  for (const Case& c : cases) {
    played->clear();
    // Set for every row, so the silent showcase row cannot leak into others added after it.
    run.showcase = c.showcase;
    sound->OnCollisionEnter(From(*c.other, c.speed));
    if (c.gain < 0.0f) {
      EXPECT_TRUE(played->empty()) << c.speed;
    } else {
      ASSERT_EQ(played->size(), 1u) << c.speed;
      EXPECT_FLOAT_EQ(played->front().gain, c.gain);
    }
  }
}

TEST_F(HitMarkersTest, AnyContactWithTheSlowMarkerAsksForTheFreezeFrame) {
  GameObject* marker = world.CreateGameObject("marker");
  auto* slow = marker->AddComponent<SlowOnHit>();
  GameObject* rock = world.CreateGameObject("rock");
  // A rock that is no body part, at a speed of 0.1, already counts, so there is neither a
  // threshold nor a filter here. Each contact makes its own call, hence 2.
  slow->OnCollisionEnter(From(*rock, 0.1f));
  slow->OnCollisionEnter(From(*rock, 30.0f));
  EXPECT_EQ(run.slowTimeCalls, 2);
}

}  // namespace
}  // namespace bf::test
