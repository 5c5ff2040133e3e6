/*
 * Checks overlap, ray and point queries against a fixed row of three static boxes. Setup places
 * them one unit wide around x = 2, 4 and 6, so they fill 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5,
 * and the expected hits and distances follow from those edges. Each box has its own layer, which
 * lets a mask single it out. No test here runs a step, so the queries must work on shapes that
 * were only just added.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace bf::test {
namespace {

class QueryTest : public PhysicsTestWorld {
 protected:
  // Three static boxes in a row along x, on three layers.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      GameObject* o = world->CreateGameObject("wall" + std::to_string(i));
      o->SetLayer(kLayers[i]);
      o->transform().SetPosition(Vec3(2.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f));
      walls[i] = o->AddComponent<BoxCollider>();
    }
  }
  static constexpr int kLayers[3] = {Layer::Default, Layer::Ground, Layer::Hazard};
  Collider* walls[3] = {};
};

TEST_F(QueryTest, OverlapSphereFindsCollidersWithinTheRadiusOnTheMaskedLayers) {
  struct Case {
    float radius;
    int mask;
    std::vector<int> expected;
  };
  // From x = 3 the nearest faces of walls 0 and 1 are 0.5 away and that of wall 2 is 2.5 away.
  // Radius 2 therefore finds two walls, radius 5 all three and radius 0.4 none.
  const Case cases[] = {
      {2.0f, Physics::AllLayers, {0, 1}},
      {5.0f, Physics::AllLayers, {0, 1, 2}},
      {5.0f, Layer::MaskOf(Layer::Ground) | Layer::MaskOf(Layer::Hazard), {1, 2}},
      {5.0f, Layer::MaskOf(Layer::StickMan), {}},
      {0.4f, Physics::AllLayers, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    std::vector<Collider*> found = Physics::OverlapSphere(Vec3(3.0f, 0.0f, 0.0f), c.radius, c.mask);
    std::vector<Collider*> expected;
    for (int i : c.expected) expected.push_back(walls[i]);
    // The order of the results is not part of what is tested, so both lists are sorted by address
    // before they are compared.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
  }
}

TEST_F(QueryTest, OverlapSphereAnyAnswersForTheWantedCollidersOnly) {
  struct Case {
    const char* what;
    Vec3 center;
    float radius;
    int mask;
    std::vector<int> wanted;
    bool expected;
  };
  // In the last two cases the nearest corners, (2.5, 0.5) and (3.5, 0.5), lie 0.707 from the
  // centre (3, 1): radius 0.6 falls short of them and 0.8 reaches them.
  const Case cases[] = {
      {"wanted one in reach", Vec3(3.0f, 0.0f, 0.0f), 2.0f, Physics::AllLayers, {0}, true},
      {"wanted one out of reach", Vec3(3.0f, 0.0f, 0.0f), 2.0f, Physics::AllLayers, {2}, false},
      {"in reach, masked out", Vec3(3.0f, 0.0f, 0.0f), 2.0f, ~Layer::MaskOf(Layer::Ground), {1}, false},
      {"nothing wanted", Vec3(3.0f, 0.0f, 0.0f), 5.0f, Physics::AllLayers, {}, false},
      // The circle's box takes in a corner of wall 0; the circle itself stays clear of it.
      {"box only", Vec3(3.0f, 1.0f, 0.0f), 0.6f, Physics::AllLayers, {0, 1, 2}, false},
      {"corner touched", Vec3(3.0f, 1.0f, 0.0f), 0.8f, Physics::AllLayers, {0, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Matches by identity: a collider is wanted if it is one of the walls whose index the case
    // lists, so an empty list wants nothing.
    const auto wanted = [&](const Collider& collider) {
      return std::any_of(c.wanted.begin(), c.wanted.end(), [&](int i) { return walls[i] == &collider; });
    };
    EXPECT_EQ(Physics::OverlapSphereAny(c.center, c.radius, c.mask, wanted), c.expected);
  }
}

TEST_F(QueryTest, RaycastReturnsTheFirstHitOnTheMaskedLayers) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(-1.0f, 0.2f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), hit));
  EXPECT_EQ(hit.collider, walls[0]);
  // From x = -1 to the left face of wall 0 at 1.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

  // The direction has length 2, yet the distance is still expected in world units: 5.5 + 1 = 6.5,
  // not half of it. The mask makes the ray pass walls 0 and 1.
  ASSERT_TRUE(Physics::Raycast(Vec3(-1.0f, 0.2f, 0.0f), Vec3(2.0f, 0.0f, 0.0f), hit, 100.0f,
                               Layer::MaskOf(Layer::Hazard)));
  EXPECT_EQ(hit.collider, walls[2]);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);

  // A reach of 2 ends at x = 1, half a unit before the first wall.
  EXPECT_FALSE(Physics::Raycast(Vec3(-1.0f, 0.2f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), 2.0f));  // too short
  // A zero direction points nowhere and counts as a miss.
  EXPECT_FALSE(Physics::Raycast(Vec3(-1.0f, 0.2f, 0.0f), Vec3(0.0f), 100.0f));
  EXPECT_EQ(Physics::RaycastAll(Vec3(-1.0f, 0.2f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)).size(), 3u);
}

TEST_F(QueryTest, Raycast2DHitsTheColliderItStartsIn) {
  const Vec3 insideWall1(4.2f, 0.3f, 0.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(insideWall1, Vec3(1.0f, 0.0f, 0.0f), hit));
  EXPECT_EQ(hit.collider, walls[2]) << "the plain ray cast passes out of the wall it starts in";

  ASSERT_TRUE(Physics::Raycast2D(Vec2(insideWall1), Vec2(2.0f, 0.0f), hit));
  EXPECT_EQ(hit.collider, walls[1]);
  // Starting inside gives distance 0 and a normal that faces back along the ray, at unit length
  // although the direction has length 2.
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
  EXPECT_FALSE(Physics::Raycast2D(Vec2(insideWall1), Vec2(1.0f, 0.0f), hit, 100.0f, Layer::MaskOf(Layer::Default)))
      << "the wall it starts in is on another layer; nothing lies beyond on this one";

  // Started outside every wall, it gives the same answer as the plain ray cast.
  ASSERT_TRUE(Physics::Raycast2D(Vec2(-1.0f, 0.2f), Vec2(1.0f, 0.0f), hit));
  EXPECT_EQ(hit.collider, walls[0]);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  // Without a direction there is no hit, even though the start lies inside a wall.
  EXPECT_FALSE(Physics::Raycast2D(Vec2(insideWall1), Vec2(0.0f), hit));
}

TEST_F(QueryTest, OverlapPointFindsTheColliderUnderIt) {
  EXPECT_EQ(Physics::OverlapPoint(Vec3(4.2f, 0.3f, 0.0f)), walls[1]);
  EXPECT_EQ(Physics::OverlapPoint(Vec3(4.2f, 0.3f, 0.0f), Layer::MaskOf(Layer::Default)), nullptr);
  // x = 3 is in the gap between walls 0 and 1.
  EXPECT_EQ(Physics::OverlapPoint(Vec3(3.0f, 0.0f, 0.0f)), nullptr);
}

TEST_F(QueryTest, QueriesSeeShapesAddedSinceTheLastStep) {
  GameObject* late = Ball(Vec3(20.0f, 0.0f, 0.0f));
  // The ball was created just above and no step has run, so the query itself has to take the new
  // shape into account.
  const auto found = Physics::OverlapSphere(Vec3(20.0f, 0.0f, 0.0f), 0.1f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->attachedRigidbody(), late->GetComponent<Rigidbody>());
  EXPECT_NEAR(found[0]->bounds().extents.x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace bf::test
