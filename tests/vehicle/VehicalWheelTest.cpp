/*
 * Covers a wheel's motor and the dust it throws. The motor tests hang a wheel on a held chassis,
 * release the wheel alone, then read what SetMotor put on the hinge and how the spin develops. The
 * dust strength is checked first as a pure function of four numbers and then in a simulated scene,
 * where the same wheel must stay dustless at rest and emit once its motor runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleRig.h"
#include "game/ParticleElement.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/OneEffectRegistry.h"
#include "vehicle/VehicalWheel.h"
#include "vehicle/Vehicle.h"

namespace bf::test {
namespace {

class VehicalWheelTest : public VehicleRig {
 protected:
  // A wheel of radius 0.5 on a hinge to a fixed (kinematic) chassis.
  VehicalWheel* MountedWheel(float torque, Vec3 at = Vec3(0.0f, 3.0f, 0.0f)) {
    GameObject* chassis = MakeBox("Chassis", nullptr, at, Vec3(0.4f, 0.4f, 1.0f), 5.0f, true);
    return MakeWheel("Wheel", nullptr, *chassis, at, 0.5f, 1.0f, torque, 1e9f);
  }

  ParticleElement* MakeDustEffect() { return MakeOneEffectRegistry(world, "WheelDust"); }
};

TEST_F(VehicalWheelTest, SetMotorDrivesForwardWithFreeSpinOnlyWhenTheWheelHasTorque) {
  NoGravity();
  struct Case {
    float wheelTorque;
    bool motor;
  };
  for (const Case c : {Case{2.0f, true}, Case{0.0f, false}, Case{-1.0f, false}}) {
    SCOPED_TRACE(c.wheelTorque);
    VehicalWheel* wheel = MountedWheel(c.wheelTorque);
    Step();
    // MakeWheel copies the kinematic flag of the chassis, so the wheel starts out held and no
    // motor could turn it. The chassis stays held.
    wheel->gameObject().GetComponent<Rigidbody>()->SetIsKinematic(false);
    wheel->SetMotor(50.0f, 3.0f);
    HingeJoint& hinge = *wheel->_hingeJoint;
    ASSERT_EQ(hinge.useMotor(), c.motor);
    if (!c.motor) continue;
    // Force is the wheel's torque times the first argument, 2 x 50. The target is the second
    // argument times -60, so 3 gives -180.
    EXPECT_FLOAT_EQ(hinge.motor().force, 100.0f);
    EXPECT_FLOAT_EQ(hinge.motor().targetVelocity, -180.0f);
    EXPECT_TRUE(hinge.motor().freeSpin);
    Step(60);
    // -180 degrees per second: turning clockwise, which rolls the wheel along +x.
    EXPECT_NEAR(wheel->AngularSpeed(), -3.14159f, 0.1f);
  }
}

TEST_F(VehicalWheelTest, FreeSpinLetsAFasterWheelKeepItsSpeed) {
  NoGravity();
  VehicalWheel* wheel = MountedWheel(1.0f);
  Step();
  Rigidbody& body = *wheel->gameObject().GetComponent<Rigidbody>();
  body.SetIsKinematic(false);
  wheel->SetMotor(1000.0f, 1.0f);  // a strong motor aiming at -60 degrees per second
  // 20 radians per second is about 1146 degrees per second, far beyond the target of 60, so a
  // braking motor would show within the 30 steps.
  body.SetAngularVelocity(Vec3(0.0f, 0.0f, -20.0f));
  Step(30);
  EXPECT_LT(wheel->AngularSpeed(), -15.0f) << "the motor never brakes a faster spin";
}

TEST(VehicalWheelDust, StrengthFromSlipAndNothingWhenTheRimHardlyTurns) {
  struct Case {
    const char* what;
    float linear, rim, contact, mass;
    bool dust;
    float strength;
  };
  // Strength is (1 - linear / rim) x (contact + mass) / 20, with 3.7 counting as 3: spinning in
  // place gives 1 x (3 + 5) / 20 = 0.4. A factor of -0.5 still yields a value, a negative one,
  // while -0.6 yields none. A rim speed near zero yields none either, so the division never
  // produces an infinite strength.
  const Case cases[] = {
      {"spinning in place", 0.0f, 10.0f, 3.7f, 5.0f, true, (3.0f + 5.0f) / 20.0f},
      {"slipping at half the rim speed", 5.0f, 10.0f, 2.0f, 2.0f, true, 0.5f * 4.0f / 20.0f},
      {"rolling cleanly gives no positive strength", 10.0f, 10.0f, 2.0f, 2.0f, true, 0.0f},
      {"sliding at 1.5 times the rim speed", 15.0f, 10.0f, 2.0f, 2.0f, true, -0.5f * 4.0f / 20.0f},
      {"sliding faster than that", 16.0f, 10.0f, 2.0f, 2.0f, false, 0.0f},
      {"backwards spin counts by size", 0.0f, -10.0f, 0.0f, 4.0f, true, 0.2f},
      {"a still wheel", 0.0f, 0.0f, 0.0f, 2.0f, false, 0.0f},
      {"a rim speed of almost nothing", 0.0f, 1e-6f, 5.0f, 2.0f, false, 0.0f},
      {"a wheel sliding without turning", 3.0f, 0.0f, 5.0f, 2.0f, false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto strength = VehicalWheel::DustStrength(c.linear, c.rim, c.contact, c.mass);
    // A mismatch has to end the test here, because the lines below dereference the result.
    ASSERT_EQ(strength.has_value(), c.dust);
    if (c.dust) {
      EXPECT_TRUE(std::isfinite(*strength));
      EXPECT_NEAR(*strength, c.strength, 1e-5f);
    }
  }
}

TEST_F(VehicalWheelTest, ASpinningWheelOnTheGroundThrowsDustAndAStillOneDoesNot) {
  MakeGround();
  ParticleElement* dust = MakeDustEffect();
  GameObject* chassis = MakeBox("Chassis", nullptr, Vec3(0.0f, 0.5f, 0.0f), Vec3(0.4f, 0.4f, 1.0f), 5.0f, true);
  // The centre is at 0.49 and the radius is 0.5, so the rim starts 0.01 inside the ground and has
  // contact from the beginning.
  VehicalWheel* wheel = MakeWheel("Wheel", nullptr, *chassis, Vec3(0.0f, 0.49f, 0.0f), 0.5f, 2.0f, 1.0f, 1e9f);
  // The effect is registered as "WheelDust", so this also relies on a lookup that ignores case.
  wheel->_particleName = "wheeldust";
  Step();
  Rigidbody& body = *wheel->gameObject().GetComponent<Rigidbody>();
  body.SetIsKinematic(false);
  Step(20);  // resting on the ground, not turning
  EXPECT_EQ(dust->_count, 0) << "no dust from a wheel that does not turn";
  EXPECT_TRUE(std::isfinite(body.velocity().x));

  wheel->SetMotor(500.0f, 10.0f);  // the chassis is held, so the wheel spins in place
  for (int i = 0; i < 30 && dust->_count == 0; ++i) Step();
  EXPECT_GT(dust->_count, 0);
  EXPECT_NEAR(dust->transform().position().y, 0.0f, 0.05f) << "dust starts at the contact point";
}

}  // namespace
}  // namespace bf::test
