/*
 * Builds a root object with a StickMan and, below it, a box with a StickManPart, then records the
 * part's damage in the returned object.
 */
#include "TestStickMan.h"

#include "platform/physics/PhysicsLayers.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"

namespace bf::test {

std::unique_ptr<OnePartStickMan> MakeStickMan(World& world, const Vec3& position, Kind kind, Vec2 size) {
  auto out = std::make_unique<OnePartStickMan>();
  GameObject* root = world.CreateGameObject("StickMan");
  BoxSpec boxDesc;
  boxDesc.name = "spine1";
  boxDesc.position = position;
  boxDesc.size = size;
  boxDesc.kind = kind;
  boxDesc.layer = Layer::StickMan;
  out->object = MakeBox(world, boxDesc, &root->transform());
  out->part = out->object->AddComponent<StickManPart>();
  out->stickMan = root->AddComponent<StickMan>();
  out->stickMan->settings.MinDmg = 0;
  out->stickMan->settings._TargetFollowCam = Ref<Transform>(&out->object->transform());
  out->part->Init(*out->stickMan);
  OnePartStickMan* raw = out.get();
  // The handler keeps a raw address, which stays good when the unique_ptr moves to the caller. The
  // caller must hold the result for as long as hits can arrive.
  out->part->_Hit.Add(*root, [raw](StickManPart&, int damage) { raw->hits.push_back(damage); });
  return out;
}

}  // namespace bf::test
