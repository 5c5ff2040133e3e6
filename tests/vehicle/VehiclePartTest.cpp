/*
 * Tears a bumper off a vehicle and checks what the break sets off: a score, a break count, a
 * particle burst, a change of layer and a crash sound. The fixture sets up one effect and one
 * sound before any vehicle exists. The break tests then keep one order: build the vehicle, weld on
 * the bumper, step once so the part finds its vehicle, launch, and step on until the joint gives
 * way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "VehicleRig.h"
#include "game/ParticleElement.h"
#include "game/RandomAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsLayers.h"
#include "support/OneEffectRegistry.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {
namespace {

class VehiclePartTest : public VehicleRig {
 protected:
  VehiclePartTest() {
    crashEffect = MakeOneEffectRegistry(world, "Crash");

    GameObject* sound = world.CreateGameObject("CrashSound");
    crashSource = sound->AddComponent<AudioSource>();
    crashSource->playOnAwake = false;
    crashAudio = sound->AddComponent<RandomAudio>();
    // 8000 samples at 8000 per second last one second, so the voice is still playing when a test
    // counts voices right after the break.
    crashAudio->_AudioClip = {
        AudioClip(std::make_shared<AudioClipData>("crash", 8000, 1, std::vector<std::int16_t>(8000, 1000)))};
  }

  // A vehicle with a 2 kg bumper welded on by a joint that holds `breakForce`;
  // the bumper has a child and a grandchild.
  VehiclePart* MakeBumper(Vehicle& vehicle, float breakForce) {
    GameObject& chassis = Chassis(vehicle);
    // The chassis ends 1.0 from its centre and the bumper begins at 1.2 - 0.15 = 1.05. The boxes
    // do not touch, so the joint alone carries the bumper.
    GameObject* bumper = MakeBox("Bumper", &vehicle.transform(), chassis.transform().position() + Vec3(1.2f, 0, 0),
                                 Vec3(0.3f, 0.3f, 1.0f), 2.0f, true);  // hangs off the front
    auto* joint = bumper->AddComponent<FixedJoint>();
    joint->SetConnectedBody(chassis.GetComponent<Rigidbody>());
    joint->SetBreakForce(breakForce);
    // Bolt and Nut start on the vehicle layer, so a test can tell how deep the layer change of a
    // break reaches.
    GameObject* bolt = world.CreateGameObject("Bolt", &bumper->transform());
    bolt->SetLayer(Layer::Vehicle);
    world.CreateGameObject("Nut", &bolt->transform())->SetLayer(Layer::Vehicle);
    auto* part = bumper->AddComponent<VehiclePart>();
    part->_AudioCrash = crashAudio;
    // Shifts the burst 0.5 above the bumper, far enough to tell it from one at the part's own
    // position.
    part->_BreakPosition = Vec3(0.0f, 0.5f, 0.0f);
    return part;
  }

  // A vehicle resting on the ground, so a part hanging off it loads its joint.
  Vehicle* OnTheGround() {
    MakeGround();
    // Half the chassis height is 0.2, so its underside starts 0.01 above the ground.
    return MakeVehicle(Vec3(0.0f, 0.21f, 0.0f), 6.0f);
  }

  ParticleElement* crashEffect = nullptr;
  AudioSource* crashSource = nullptr;
  RandomAudio* crashAudio = nullptr;
};

TEST_F(VehiclePartTest, ABrokenJointScoresCountsEmitsAndMovesThePartAside) {
  Vehicle* vehicle = OnTheGround();
  VehiclePart* bumper = MakeBumper(*vehicle, 1.0f);  // its own weight tears it off
  Step();
  EXPECT_EQ(bumper->_vehicle.Get(), vehicle);
  EXPECT_EQ(bumper->VehicleId(), vehicle->settings.ID);
  // The bumper and the chassis, which gets its own VehiclePart in MakeVehicle.
  EXPECT_EQ(vehicle->_AllPart.size(), 2u);
  vehicle->AddForce(0.0f);
  // Stops at the step of the break, so the burst is compared with the bumper before the loose part
  // can fall far from it.
  for (int i = 0; i < 5 && !bumper->_IsBroken; ++i) Step();
  ASSERT_TRUE(bumper->_IsBroken);

  EXPECT_EQ(vehicle->_TotalBreak, 1);
  // Must hold before the entry at index 0 is read.
  ASSERT_EQ(run.scores.size(), 1u);
  EXPECT_EQ(run.scores[0].amount, 50) << "round(100 x 0.25 x 2 kg)";
  EXPECT_EQ(run.scores[0].type, ScoreEnum::VehicleBreak);
  EXPECT_EQ(run.scores[0].source, vehicle);
  EXPECT_EQ(crashEffect->_count, 5) << "strength 0.5 on a ten-particle burst";
  EXPECT_NEAR(crashEffect->transform().position().y, bumper->transform().position().y + 0.5f, 0.1f);

  EXPECT_EQ(bumper->gameObject().layer(), Layer::BrokenPart);
  Transform* bolt = bumper->transform().Find("Bolt");
  EXPECT_EQ(bolt->gameObject().layer(), Layer::BrokenPart);
  EXPECT_EQ(bolt->Find("Nut")->gameObject().layer(), Layer::Vehicle) << "only direct children move";
  EXPECT_EQ(Chassis(*vehicle).layer(), Layer::Vehicle);
  EXPECT_EQ(AudioSystem::Of(world).voiceCount(), 1) << "one crash sound";
}

TEST_F(VehiclePartTest, APartUnderItsBreakForceHolds) {
  Vehicle* vehicle = OnTheGround();
  VehiclePart* bumper = MakeBumper(*vehicle, 1000.0f);
  Step();
  vehicle->AddForce(0.0f);
  // Six times as long as the break tests wait, so a joint that was merely slow to give way would
  // be caught.
  Step(30);
  EXPECT_FALSE(bumper->_IsBroken);
  EXPECT_TRUE(run.scores.empty());
  EXPECT_EQ(vehicle->_TotalBreak, 0);
}

TEST_F(VehiclePartTest, TheShowcaseStillReportsBreaksButMakesNoSound) {
  run.showcase = true;
  Vehicle* vehicle = OnTheGround();
  VehiclePart* bumper = MakeBumper(*vehicle, 1.0f);
  Step();
  vehicle->AddForce(0.0f);
  for (int i = 0; i < 5 && !bumper->_IsBroken; ++i) Step();
  ASSERT_TRUE(bumper->_IsBroken);
  EXPECT_EQ(run.scores.size(), 1u) << "the run controller ignores it, not the part";
  // The same break outside the showcase plays one voice, so the flag holds back the sound and not
  // the break.
  EXPECT_EQ(AudioSystem::Of(world).voiceCount(), 0);
}

TEST_F(VehiclePartTest, CentreOfMassFollowsTheMarker) {
  Vehicle* vehicle = MakeVehicle(Vec3(0.0f, 5.0f, 0.0f), 6.0f);
  GameObject& chassis = Chassis(*vehicle);
  GameObject* marker = world.CreateGameObject("CenterMass", &chassis.transform());
  marker->transform().SetLocalPosition(Vec3(0.4f, -0.3f, 0.0f));
  chassis.GetComponent<VehiclePart>()->_centerMass = &marker->transform();
  Step();
  // The centre of mass is in the body's own space, like the marker's local position. With the
  // chassis at y = 5, a world position would show up here as 4.7.
  const Vec3 center = chassis.GetComponent<Rigidbody>()->centerOfMass();
  EXPECT_NEAR(center.x, 0.4f, 1e-5f);
  EXPECT_NEAR(center.y, -0.3f, 1e-5f);
}

}  // namespace
}  // namespace bf::test
