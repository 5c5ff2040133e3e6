/*
 * Checks how a body finds out that it is grounded, by its own contacts or through the bodies and
 * joints it hangs on. Most tests hand contacts straight to OnCollisionEnter and OnCollisionExit,
 * so the state is known without waiting for bodies to meet; the last one lets two boxes fall and
 * rest. CheckForGround follows the vehicle part being touched and the joint links, and leaves the
 * ids it passed in _CheckedIds. Links exist only between bodies that both carry the check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RagdollTestWorld.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "ragdoll/GroundCheck.h"

namespace bf::test {
namespace {

using GroundCheckTest = RagdollTestWorld;

// Fills in only the other object and its collider. Contact points and speed stay at their
// defaults, so tests built on this cannot say anything about them.
Collision Touching(GameObject& other) {
  Collision c;
  c.gameObject = &other;
  c.collider = other.GetComponent<Collider>();
  return c;
}

// Each row starts from the state the row before it left, so rows cannot be moved or dropped
// without working out the later ones again.
TEST_F(GroundCheckTest, FlagsFollowTheContactsStillTouching) {
  // The two pieces meet at x = 0: one spans -100 to 0, the other 0 to 100. They are separate
  // objects, so leaving one must not clear the flag while the other is still touched.
  GameObject* groundA = Ground(0.0f, -50.0f, 100.0f);
  GameObject* groundB = Ground(0.0f, 50.0f, 100.0f);
  auto* node = Body<GroundCheck>("node", Vec3(0, 5, 0), Vec3(1, 1, 1));
  auto* vehicle = Body<GroundCheck>("vehicle", Vec3(5, 5, 0), Vec3(1, 1, 1));
  GameObject* crate = world.CreateGameObject("crate");
  crate->AddComponent<BoxCollider>();

  enum Event { Enter, Exit };
  struct Case {
    Event event;
    GameObject* other;
    bool touchGround;
    GroundCheck* collider;
  };
  // A vehicle part touched while grounded is kept out of _collider but not forgotten: the ninth
  // row leaves the last ground and expects the vehicle back, with no new enter for it.
  const Case cases[] = {
      {Enter, &vehicle->gameObject(), false, vehicle},  // off the ground: the vehicle part carries the test
      {Enter, groundA, true, vehicle},
      {Enter, groundB, true, vehicle},
      {Exit, groundA, true, vehicle},  // still lying on the second piece
      {Enter, crate, true, vehicle},
      {Exit, crate, true, vehicle},  // a plain object leaving clears nothing
      {Exit, &vehicle->gameObject(), true, nullptr},
      {Enter, &vehicle->gameObject(), true, nullptr},  // touched while grounded: kept out
      {Exit, groundB, false, vehicle},                 // off the ground, still on the vehicle part
      {Exit, &vehicle->gameObject(), false, nullptr},
  };
  // Counts from 0, so a failure "after event 8" means the ninth row.
  int step = 0;
  for (const Case& c : cases) {
    if (c.event == Enter) {
      node->OnCollisionEnter(Touching(*c.other));
    } else {
      node->OnCollisionExit(Touching(*c.other));
    }
    EXPECT_EQ(node->_TouchGround, c.touchGround) << "after event " << step;
    EXPECT_EQ(node->_collider.Get(), c.collider) << "after event " << step;
    ++step;
  }
}

TEST_F(GroundCheckTest, ObjectsThatAreGoneNoLongerCount) {
  GameObject* ground = Ground();
  auto* node = Body<GroundCheck>("node", Vec3(0, 5, 0), Vec3(1, 1, 1));
  node->OnCollisionEnter(Touching(*ground));
  ASSERT_TRUE(node->CheckForGround());
  // No exit is sent for the ground, so the node has to notice by itself that the object is gone.
  // The step gives the destruction time to happen.
  world.Destroy(ground);
  Run(1);
  EXPECT_FALSE(node->CheckForGround());
}

TEST_F(GroundCheckTest, GroundedThroughAVehiclePartAndItsJointUntilTheJointBreaks) {
  GameObject* ground = Ground();
  auto* part = Body<GroundCheck>("part", Vec3(0, 8, 0), Vec3(1, 1, 1));
  auto* chassis = Body<GroundCheck>("chassis", Vec3(0, 6, 0), Vec3(2, 1, 1));
  auto* wheel = Body<GroundCheck>("wheel", Vec3(1, 5, 0), Vec3(1, 1, 1), 1.0f, chassis);
  HingeJoint* axle = wheel->GetComponent<HingeJoint>();
  // One joint shows up once at each of its two ends, so the walk can cross it from either side.
  ASSERT_EQ(wheel->_links.size(), 1u);
  ASSERT_EQ(chassis->_links.size(), 1u);

  part->OnCollisionEnter(Touching(chassis->gameObject()));
  // Lying on another body is not enough; at this point nothing in the chain touches the ground.
  EXPECT_FALSE(part->CheckForGround());
  wheel->OnCollisionEnter(Touching(*ground));
  EXPECT_TRUE(part->CheckForGround()) << "part -> chassis -> axle -> wheel on the ground";
  EXPECT_TRUE(chassis->CheckForGround());

  world.Destroy(axle);
  Run(1);
  // The link stays in the wheel's list after its joint is gone and only reports itself broken, so
  // a walk must test IsBroken before crossing. The wheel stays grounded through its own contact.
  EXPECT_TRUE(wheel->_links.front()->IsBroken());
  EXPECT_FALSE(part->CheckForGround());
  EXPECT_FALSE(chassis->CheckForGround());
  EXPECT_TRUE(wheel->CheckForGround());
}

TEST_F(GroundCheckTest, VisitedListHoldsPositiveObjectIdsAndNegativeLinkIdsOnce) {
  auto* a = Body<GroundCheck>("a", Vec3(0, 5, 0), Vec3(1, 1, 1));
  auto* b = Body<GroundCheck>("b", Vec3(2, 5, 0), Vec3(1, 1, 1), 1.0f, a);
  auto* c = Body<GroundCheck>("c", Vec3(4, 5, 0), Vec3(1, 1, 1), 1.0f, b);
  // A loop of contacts on top of the joints: the test must still end, and say "not grounded".
  a->OnCollisionEnter(Touching(c->gameObject()));
  // With this the three bodies form a ring: joints lead a-b-c and contacts lead from c back to a.
  // Without the visited list the walk would go round for ever.
  c->OnCollisionEnter(Touching(a->gameObject()));

  const int before = GdLink::_lastId;
  EXPECT_FALSE(a->CheckForGround());
  EXPECT_EQ(GdLink::_lastId, before) << "a test makes no links";

  const std::vector<int>& seen = a->_CheckedIds;
  for (GroundCheck* node : {a, b, c}) {
    EXPECT_GT(node->InstanceId(), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), node->InstanceId()), 1);
  }
  // b has a link to each neighbour. The one to a was made first, when b itself was built, so it is
  // at the front.
  const int linkAB = b->_links.front()->Id;
  const int linkBC = c->_links.front()->Id;
  EXPECT_LT(linkAB, 0);
  EXPECT_EQ(linkBC, linkAB - 1) << "ids count down from the last one handed out";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), linkAB), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), linkBC), 1);
  // Three bodies and two links make five entries; crossing a contact adds no id of its own.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(GroundCheckTest, JointToABodyWithoutGroundContactMakesNoLink) {
  GameObject* plain = world.CreateGameObject("plain");
  plain->AddComponent<Rigidbody>();
  // The joint is real, but the body at its other end has only a Rigidbody and no GroundCheck, so
  // there is nothing to link to.
  auto* node = Body<GroundCheck>("node", Vec3(0, 5, 0), Vec3(1, 1, 1), 1.0f, plain->GetComponent<Rigidbody>());
  EXPECT_TRUE(node->_links.empty());
  EXPECT_FALSE(node->CheckForGround());
}

TEST_F(GroundCheckTest, StackedBodiesOnRealGroundAreGroundedAndLeaveItWhenLifted) {
  Ground();
  // The lower box starts 0.1 above the ground and the upper one 0.2 above the lower (1.7 - 0.4 =
  // 1.3 against 0.6 + 0.5 = 1.1), so both land well within the 60 steps.
  auto* lower = Body<GroundCheck>("lower", Vec3(0, 0.6f, 0), Vec3(1, 1, 1));
  auto* upper = Body<GroundCheck>("upper", Vec3(0, 1.7f, 0), Vec3(0.8f, 0.8f, 1));
  Run(60);
  EXPECT_TRUE(lower->CheckForGround());
  EXPECT_TRUE(lower->_TouchGround);
  EXPECT_FALSE(upper->_TouchGround);
  EXPECT_TRUE(upper->CheckForGround()) << "through the body it lies on";

  // Both boxes rise at the same speed with gravity off. They may go on touching each other, but a
  // stack with no member on the ground must not count as grounded.
  lower->GetComponent<Rigidbody>()->SetUseGravity(false);
  upper->GetComponent<Rigidbody>()->SetUseGravity(false);
  lower->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 4, 0));
  upper->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 4, 0));
  Run(30);
  EXPECT_FALSE(lower->CheckForGround());
  EXPECT_FALSE(upper->CheckForGround());
}

}  // namespace
}  // namespace bf::test
