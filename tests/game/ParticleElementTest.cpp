/*
 * Checks how a ParticleElement fires its own particle system together with the plain systems below
 * it, its layers. Strength scales count, lifetime and speed, unless a flag on the element turns
 * one off. A system below that has its own ParticleElement is a separate effect and stays quiet.
 * Emit takes effect at once, so the tests read the particle counts without a tick in between.
 */
#include <gtest/gtest.h>

#include "game/ParticleElement.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace bf::test {
namespace {

// An effect "Crash" with a layer "Smoke" below it, and below that a separate
// effect "Spark" with its own element. Woken once complete, as a template is.
class ParticleElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = world.CreateGameObject("Effects");
    // The tree is built under an inactive root, so nothing wakes until the layers, counts and
    // flags are all in place; the elements then see their finished children.
    root->SetActive(false);
    crash = Effect("Crash", root, 10);
    smoke = System("Smoke", &crash->gameObject());
    smoke->burstCount = 4;
    smoke->playOnAwake = true;  // the element must still keep it quiet
    spark = Effect("Spark", &smoke->gameObject(), 6);
    root->SetActive(true);
  }
  ParticleSystem* System(const char* name, GameObject* parent) {
    GameObject* node = world.CreateGameObject(name, &parent->transform());
    auto* system = node->AddComponent<ParticleSystem>();
    system->startLifetime = FloatRange(1.0f, 3.0f);
    system->startSpeed = 4.0f;
    system->startSize = 0.5f;
    system->maxParticles = 100;
    return system;
  }
  ParticleElement* Effect(const char* name, GameObject* parent, int count) {
    ParticleSystem* system = System(name, parent);
    // A count of 99 in a result would show that the system's own burst had been used.
    system->burstCount = 99;  // an element's own count is _emissionCount, never this
    auto* element = system->gameObject().AddComponent<ParticleElement>();
    element->_emissionCount = count;
    return element;
  }
  static int Count(ParticleElement* element) { return element->GetComponent<ParticleSystem>()->particleCount(); }

  World world;
  GameObject* root = nullptr;
  ParticleElement* crash = nullptr;
  ParticleSystem* smoke = nullptr;
  ParticleElement* spark = nullptr;
};

TEST_F(ParticleElementTest, LayersFireWithTheirEffectScaledByTheSameStrength) {
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(smoke->particleCount(), 0) << "a layer does not play on its own";

  struct Case {
    float strength;
    int own;
    int layer;
  };
  // Counts are rounded to the nearest whole: at 0.375 the effect's 10 gives 3.75, so 4, and the
  // layer's 4 gives 1.5, so 2.
  const Case cases[] = {{1.0f, 10, 4}, {0.5f, 5, 2}, {0.375f, 4, 2}, {2.0f, 20, 8}, {0.0f, 0, 0}};
  for (const Case& c : cases) {
    // The layer must start from zero in each case as well: after 4 particles at strength 1,
    // strength 0.5 expects 2, not 6.
    crash->GetComponent<ParticleSystem>()->Clear();
    crash->Emit(Vec3(3, 1, 0), 0.0f, c.strength);
    EXPECT_EQ(Count(crash), c.own) << "strength " << c.strength;
    EXPECT_EQ(smoke->particleCount(), c.layer) << "strength " << c.strength;
    EXPECT_EQ(Count(spark), 0) << "an effect of its own below is not a layer";
    // The scale applies to the values first set, not to those of the last firing: strength 2 gives
    // a longest lifetime of 6 even after the cases at 0.5 and 0.375.
    EXPECT_FLOAT_EQ(smoke->startLifetime.min, 1.0f * c.strength);
    EXPECT_FLOAT_EQ(smoke->startLifetime.max, 3.0f * c.strength);
    EXPECT_FLOAT_EQ(smoke->startSpeed.max, 4.0f * c.strength);
  }
  // The layer is born where the effect was fired.
  EXPECT_FLOAT_EQ(smoke->transform().position().x, 3.0f);
}

TEST_F(ParticleElementTest, ALayerKeepsItsCountWhenTheEffectDoesNotScaleCount) {
  // With these flags off, strength 0.25 leaves 10 and 4 particles and speed 4, while the longest
  // lifetime still drops from 3 to 0.75.
  crash->_affectCount = false;
  crash->_affectSpeed = false;
  crash->Emit(Vec3(0), 0.0f, 0.25f);
  EXPECT_EQ(Count(crash), 10);
  EXPECT_EQ(smoke->particleCount(), 4);
  EXPECT_FLOAT_EQ(smoke->startSpeed.max, 4.0f);
  EXPECT_FLOAT_EQ(smoke->startLifetime.max, 0.75f) << "lifetime still follows strength";
}

TEST_F(ParticleElementTest, AHiddenEffectFiresNothing) {
  root->SetActive(false);
  crash->Emit(Vec3(0), 0.0f, 1.0f);
  // The counts are read after the root is shown again, so a firing that was merely put off, or a
  // layer playing on waking, would be seen. The Emit that follows proves the effect still works.
  root->SetActive(true);
  EXPECT_EQ(Count(crash), 0);
  EXPECT_EQ(smoke->particleCount(), 0);
  crash->Emit(Vec3(0), 0.0f, 1.0f);
  EXPECT_EQ(Count(crash), 10);
}

}  // namespace
}  // namespace bf::test
