/*
 * Assembles a rig from rigid bodies and joints, all placed relative to originX. The chassis comes
 * first, then the wheels on motor hinges, then the stick man's parts from a table, each hinged to
 * a parent built before it, and last the grips that tie both lower arms to the chassis. Nothing
 * here ticks the world, so the first step is the caller's.
 */
#include "RagdollRig.h"

#include <string>
#include <unordered_map>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf::bench {

namespace {
// A parent's row must come before its children's, because the builder looks it up among the parts
// already made and at() throws if it is missing. Names key that lookup, so they must be unique.
struct PartSpec {
  const char* name;
  const char* parent;  // none for the root part
  Vec2 at;             // centre, relative to the pelvis
  Vec2 size;
  Vec2 joint;          // hinge point, relative to the pelvis
  float mass;
  float spring;
  float target;
};

// Seated pose, units of about a metre.
constexpr PartSpec kParts[] = {
    {"spine1", nullptr, {0.0f, 0.0f}, {0.25f, 0.2f}, {0.0f, 0.0f}, 1.0f, 0.0f, 0.0f},
    {"spine2", "spine1", {0.0f, 0.2f}, {0.22f, 0.2f}, {0.0f, 0.1f}, 0.8f, 5000.0f, 0.0f},
    {"spine3", "spine2", {0.0f, 0.4f}, {0.22f, 0.2f}, {0.0f, 0.3f}, 0.8f, 5000.0f, 0.0f},
    {"head", "spine3", {0.0f, 0.65f}, {0.25f, 0.25f}, {0.0f, 0.5f}, 0.6f, 2000.0f, 0.0f},
    {"armLU", "spine3", {0.15f, 0.35f}, {0.3f, 0.08f}, {0.0f, 0.45f}, 0.3f, 2000.0f, -30.0f},
    {"armLL", "armLU", {0.4f, 0.3f}, {0.3f, 0.07f}, {0.28f, 0.32f}, 0.2f, 2000.0f, 10.0f},
    {"armRU", "spine3", {0.15f, 0.4f}, {0.3f, 0.08f}, {0.0f, 0.45f}, 0.3f, 2000.0f, -20.0f},
    {"armRL", "armRU", {0.4f, 0.35f}, {0.3f, 0.07f}, {0.28f, 0.38f}, 0.2f, 1000.0f, 10.0f},
    {"legLU", "spine1", {0.2f, -0.05f}, {0.35f, 0.1f}, {0.02f, -0.05f}, 0.5f, 1000.0f, 0.0f},
    {"legLL", "legLU", {0.38f, -0.25f}, {0.1f, 0.35f}, {0.38f, -0.05f}, 0.4f, 1000.0f, 0.0f},
    {"legRU", "spine1", {0.2f, 0.0f}, {0.35f, 0.1f}, {0.02f, 0.0f}, 0.5f, 1000.0f, 0.0f},
    {"legRL", "legRU", {0.4f, -0.2f}, {0.1f, 0.35f}, {0.4f, 0.0f}, 0.4f, 1000.0f, 0.0f},
    {"footL", "legLL", {0.45f, -0.45f}, {0.18f, 0.06f}, {0.38f, -0.42f}, 0.15f, 1000.0f, 0.0f},
    {"footR", "legRL", {0.47f, -0.4f}, {0.18f, 0.06f}, {0.4f, -0.37f}, 0.15f, 1000.0f, 0.0f},
};

// Gives every body the Rigidbody that joints later fetch with GetComponent; colliders are left to
// the caller because their shapes differ.
GameObject* Body(World& world, const std::string& name, Vec2 at, int layer, float mass) {
  GameObject* o = world.CreateGameObject(name);
  o->SetLayer(layer);
  o->transform().SetPosition(Vec3(at, 0.0f));
  o->AddComponent<Rigidbody>()->SetMass(mass);
  return o;
}

void Hinge(GameObject& part, GameObject& parent, Vec2 jointWorld, float spring, float target) {
  auto* hinge = part.AddComponent<HingeJoint>();
  hinge->SetConnectedBody(parent.GetComponent<Rigidbody>());
  // The anchor is in the part's own space, so the part must already be in position. For armLL,
  // centred at (0.4, 0.3) with its hinge at (0.28, 0.32), this gives (-0.12, 0.02), wherever the
  // pelvis is.
  hinge->SetAnchor(part.transform().InverseTransformPoint(Vec3(jointWorld, 0.0f)));
  hinge->SetBreakForce(30000.0f);
  hinge->SetBreakTorque(30000.0f);
  hinge->SetUseLimits(true);
  // The table's targets run from -30 to 10, well inside these limits, so no spring drives its
  // hinge against a stop.
  hinge->SetLimits({-120.0f, 120.0f});
  hinge->SetUseSpring(true);
  hinge->SetSpring({spring, 10.0f, target});
}
}  // namespace

void BuildRagdollRig(World& world, float originX) {
  GameObject* ground = world.CreateGameObject("ground");
  ground->SetLayer(Layer::Ground);
  // The ground runs from originX - 30 to originX + 230 with its top at y = 0, so rigs placed 300
  // apart have 40 units between their grounds.
  ground->transform().SetPosition(Vec3(originX + 100.0f, -1.0f, 0.0f));
  ground->AddComponent<BoxCollider>()->SetSize(Vec3(260.0f, 2.0f, 1.0f));

  // Vehicle: a chassis on two motor-driven wheels.
  const Vec2 base(originX, 0.0f);
  GameObject* chassis = Body(world, "chassis", base + Vec2(0.0f, 0.8f), Layer::Vehicle, 20.0f);
  chassis->AddComponent<BoxCollider>()->SetSize(Vec3(2.0f, 0.3f, 1.0f));
  for (float x : {-0.8f, 0.8f}) {
    // The centre height equals the wheel's radius, 0.4, so the wheel starts just touching the
    // ground.
    GameObject* wheel = Body(world, "wheel", base + Vec2(x, 0.4f), Layer::Vehicle, 3.0f);
    wheel->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* axle = wheel->AddComponent<HingeJoint>();
    axle->SetConnectedBody(chassis->GetComponent<Rigidbody>());
    axle->SetBreakForce(50000.0f);
    axle->SetUseMotor(true);
    axle->SetMotor({200.0f, -360.0f, true});
  }

  // Stick man, seated on the chassis, hands gripping it.
  const Vec2 pelvis = base + Vec2(-0.3f, 1.15f);
  std::unordered_map<std::string, GameObject*> parts;
  for (const PartSpec& layout : kParts) {
    GameObject* part = Body(world, layout.name, pelvis + layout.at, Layer::StickMan, layout.mass);
    part->AddComponent<BoxCollider>()->SetSize(Vec3(layout.size, 1.0f));
    if (layout.parent != nullptr) {
      Hinge(*part, *parts.at(layout.parent), pelvis + layout.joint, layout.spring, layout.target);
    }
    parts[layout.name] = part;
  }
  for (const char* hand : {"armLL", "armRL"}) {
    auto* grip = parts.at(hand)->AddComponent<FixedJoint>();
    grip->SetConnectedBody(chassis->GetComponent<Rigidbody>());
    // Half the lower arm's length of 0.3, which puts the grip at its outer end. It breaks at 3000
    // against the hinges' 30000, so a hand can let go while the arm stays whole.
    grip->SetAnchor(Vec3(0.15f, 0.0f, 0.0f));
    grip->SetBreakForce(3000.0f);
  }
}

}  // namespace bf::bench
