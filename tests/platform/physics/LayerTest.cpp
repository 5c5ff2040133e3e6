/*
 * Checks that layer numbers decide which bodies collide. The fixture tests put a falling or
 * resting body over static ground, run some steps and read its height: near the ground's top face
 * it landed, well below it the pair was let through. The settings tests need no scene; they parse
 * text, or load from a missing path, and ask the resulting matrix about pairs of layer numbers.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "platform/core/Resources.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace bf::test {
namespace {

using LayerTest = PhysicsTestWorld;

TEST_F(LayerTest, ProjectSettingsNameTheSharedLayers) {
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), Layer::Ground);
  EXPECT_EQ(LayerMask::NameToLayer("StickMan"), Layer::StickMan);
  EXPECT_EQ(LayerMask::NameToLayer("Vehicle"), Layer::Vehicle);
  EXPECT_EQ(LayerMask::NameToLayer("Hazard"), Layer::Hazard);
  EXPECT_EQ(LayerMask::NameToLayer("Trigger"), Layer::Trigger);
  EXPECT_EQ(LayerMask::NameToLayer("BrokenPart"), Layer::BrokenPart);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // A name without a layer adds no bits. The literal 8 and 11 also pin the numbers of Ground and
  // Hazard.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Hazard", "Nowhere"}), Layer::MaskOf(8) | Layer::MaskOf(11));
}

TEST_F(LayerTest, ProjectMatrixKeepsBrokenPartsOffTheManAndTheVehicle) {
  struct Case {
    int pieceLayer;
    int floorLayer;
    bool lands;
  };
  namespace L = Layer;
  const Case cases[] = {
      {L::BrokenPart, L::Default, true},   {L::BrokenPart, L::Ground, true},    {L::BrokenPart, L::Hazard, true},
      {L::BrokenPart, L::BrokenPart, true}, {L::BrokenPart, L::StickMan, false}, {L::BrokenPart, L::Vehicle, false},
      // Parts of one stick man overlap in the plane (left and right limbs); they never push each other.
      {L::StickMan, L::StickMan, false},   {L::Vehicle, L::Vehicle, true},      {L::StickMan, L::Vehicle, true},
      {L::StickMan, L::Ground, true},      {L::Vehicle, L::Hazard, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pieceLayer << " on " << c.floorLayer);
    // A fresh world per case keeps the floors and pieces of earlier cases out of this one.
    world = std::make_unique<World>();
    Ground(0.0f, c.floorLayer);
    GameObject* piece = Box(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.5f), 1.0f, c.pieceLayer);
    Run(90);
    // A 0.5 box that landed rests with its centre near 0.25; below -0.5 even its top edge, at
    // -0.25, has sunk past the ground's top face.
    EXPECT_EQ(piece->transform().position().y > -0.5f, c.lands);
  }
}

TEST_F(LayerTest, MovingAnObjectToAnotherLayerTakesEffectAtTheNextStep) {
  Ground(0.0f, Layer::StickMan);
  GameObject* part = Box(Vec3(0.0f, 0.25f, 0.0f), Vec3(0.5f), 1.0f, Layer::Vehicle);
  Run(30);
  EXPECT_NEAR(part->transform().position().y, 0.25f, 0.02f);
  // The box already rests on the floor, so the change has to end an existing contact, not just
  // prevent a new one.
  part->SetLayer(Layer::BrokenPart);
  Run(30);
  EXPECT_LT(part->transform().position().y, -0.5f);
}

TEST_F(LayerTest, IgnoreLayerCollisionWorksBothWays) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layer::StickMan, Layer::Hazard));
  // The pair is given in the opposite order to the queries around it, so the exclusion has to hold
  // in both orders.
  Physics::IgnoreLayerCollision(Layer::Hazard, Layer::StickMan);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layer::StickMan, Layer::Hazard));
  Ground(0.0f, Layer::Hazard);
  GameObject* man = Ball(Vec3(0.0f, 1.0f, 0.0f), 0.5f, Layer::StickMan);
  Run(60);
  EXPECT_LT(man->transform().position().y, -0.5f);
}

TEST(PhysicsSettingsTest, ParsesIterationsGravityAndExclusions) {
  const auto s = PhysicsSettings::Parse(R"({
    "gravity": [0, -20], "velocityIterations": 6, "positionIterations": 2, "queriesHitTriggers": false,
    "layers": {"3": "A", "4": "B", "5": "C"},
    "collidesWith": {"A": ["A", "B"], "B": ["B", "C"]},
    "ignores": {"C": ["C"]}
  })", "test");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->gravity, Vec3(0.0f, -20.0f, 0.0f));
  EXPECT_EQ(s->velocityIterations, 6);
  EXPECT_EQ(s->positionIterations, 2);
  EXPECT_FALSE(s->queriesHitTriggers);
  EXPECT_TRUE(s->Collides(3, 3));
  EXPECT_FALSE(s->Collides(3, 4));  // B's list leaves A out: exclusion wins
  EXPECT_FALSE(s->Collides(4, 3));
  // Layer 0 has no list of its own, but A's list leaves it out, and one refusal is enough.
  EXPECT_FALSE(s->Collides(3, 0));
  EXPECT_TRUE(s->Collides(4, 5));
  EXPECT_FALSE(s->Collides(5, 5));
  EXPECT_TRUE(s->Collides(5, 0));  // unlisted layers collide with everything else
  EXPECT_TRUE(s->Collides(0, 0));
}

TEST(PhysicsSettingsTest, BadTextIsRefused) {
  // Each text breaks one rule: unfinished JSON, layer 40 where numbers run from 0 to 31, an
  // unknown name in either list, zero iterations, gravity that is no array.
  for (const char* text : {"{", R"({"layers": {"40": "X"}})", R"({"collidesWith": {"Nope": []}})", R"({"ignores": {"Default": ["Nope"]}})",
                           R"({"velocityIterations": 0})", R"({"gravity": "down"})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(PhysicsSettings::Parse(text, "test"));
  }
}

TEST(PhysicsSettingsTest, MissingFileFallsBackToEverythingColliding) {
  Resources resources(std::filesystem::path("/nonexistent/assets"));
  const PhysicsSettings s = PhysicsSettings::Load(resources);
  for (int a = 0; a < 32; ++a) {
    for (int b = 0; b < 32; ++b) ASSERT_TRUE(s.Collides(a, b));
  }
}

}  // namespace
}  // namespace bf::test
