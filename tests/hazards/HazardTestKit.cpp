/*
 * Assembles the objects that hazard tests share: boxes with a collider and, unless static, a body,
 * and flat strips of ground. The world creates each object and the caller gets a plain pointer to
 * it, to add further components or fetch its body.
 */
#include "HazardTestKit.h"

#include "hazards/Ground.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"

namespace bf::test {

GameObject* MakeBox(World& world, const BoxSpec& boxDesc, Transform* parent) {
  GameObject* object = world.CreateGameObject(boxDesc.name, parent);
  object->SetLayer(boxDesc.layer);
  object->transform().SetPosition(boxDesc.position);
  // A static box gets no Rigidbody, so BodyOf returns null for it and its result must not be used.
  if (boxDesc.kind != Kind::Static) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(boxDesc.kind == Kind::Kinematic);
    body->SetMass(boxDesc.mass);
    body->SetUseGravity(boxDesc.gravity);
  }
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(Vec3(boxDesc.size, 1.0f));
  box->SetIsTrigger(boxDesc.trigger);
  return object;
}

Rigidbody* BodyOf(GameObject* object) { return object ? object->GetComponent<Rigidbody>() : nullptr; }

GameObject* MakeGround(World& world, float x0, float x1, float height) {
  GameObject* object = world.CreateGameObject("ground");
  object->SetLayer(Layer::Ground);
  object->transform().SetPosition(Vec3(0.0f, height, 0.0f));
  object->AddComponent<EdgeCollider>()->SetPoints({{x0, 0.0f}, {x1, 0.0f}});
  object->AddComponent<Ground>();
  return object;
}

}  // namespace bf::test
