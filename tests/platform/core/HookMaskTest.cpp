/*
 * Checks that the hook mask worked out from a component's type has a bit set just for the hooks
 * that type overrides. Small components, each overriding few hooks or none, are compared with the
 * expected bits. Enter and exit share one bit, while stay has its own.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"

namespace bf {
namespace {

struct Plain : Component {};
struct Stepper : Component {
  void FixedUpdate() override {}
};
struct Hitter : Component {
  void OnCollisionEnter(const Collision&) override {}
};
struct Leaver : Component {
  void OnCollisionExit(const Collision&) override {}
};
struct Toucher : Component {
  void OnCollisionStay(const Collision&) override {}
};
struct Zone : Component {
  void OnTriggerExit(Collider&) override {}
  void OnTriggerStay(Collider&) override {}
};
struct Sub : Hitter {};

// The physics hands contacts only to components that listen for them.
TEST(HookMask, NamesExactlyTheOverriddenHooks) {
  EXPECT_EQ(HookMaskOf<Plain>(), 0);
  EXPECT_EQ(HookMaskOf<Stepper>(), kHookFixedUpdate);
  EXPECT_EQ(HookMaskOf<Hitter>(), kHookCollision);
  EXPECT_EQ(HookMaskOf<Leaver>(), kHookCollision);
  EXPECT_EQ(HookMaskOf<Toucher>(), kHookCollisionStay);
  EXPECT_EQ(HookMaskOf<Zone>(), kHookTrigger | kHookTriggerStay);
  EXPECT_EQ(HookMaskOf<Sub>(), kHookCollision);  // inherited overrides count
  // The mask carried by a component made at run time must agree with the one taken from its type.
  EXPECT_EQ(Component::Make<Zone>()->Hooks(), kHookTrigger | kHookTriggerStay);
}

}  // namespace
}  // namespace bf
