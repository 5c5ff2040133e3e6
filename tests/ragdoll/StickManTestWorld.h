#pragma once
// A stick man from its template in a headless world, with the particle
// registry's blood effect and a recording audio back-end.
#include <string>

#include "RagdollTestWorld.h"
#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "platform/core/Resources.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/HingeJoint.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"
#include "support/RecordingAudio.h"

namespace bf::test {

class StickManTestWorld : public RagdollTestWorld {
 protected:
  StickManTestWorld() : played(RecordingAudio::Install(world)) {
    GameObject* registry = world.CreateGameObject("Particles");
    registry->SetActive(false);
    GameObject* bloodNode = world.CreateGameObject("Blood", &world.CreateGameObject("BloodEffects", &registry->transform())->transform());
    bloodNode->AddComponent<ParticleSystem>()->maxParticles = 500;
    blood = bloodNode->AddComponent<ParticleElement>();
    registry->AddComponent<ParticlesManager>();
    registry->SetActive(true);
  }

  // A copy of a stick man template at `at`, after its first frame.
  StickMan* Spawn(const std::string& file = "StickMan/Stickman", Vec3 at = Vec3(0.0f)) {
    GameObject* copy = world.Instantiate(TemplateRef(world.resources().LoadTemplate(file)), at, QuatFromZ(0.0f));
    EXPECT_NE(copy, nullptr) << file;
    if (copy == nullptr) return nullptr;
    world.Tick(Step());
    return copy->GetComponent<StickMan>();
  }

  static HingeJoint* HingeOf(StickMan& man, const std::string& part) {
    return man.Part(part)->GetComponent<HingeJoint>();
  }
  static Rigidbody* BodyOf(StickMan& man, const std::string& part) {
    return man.Part(part)->GetComponent<Rigidbody>();
  }
  int BloodParticles() const { return blood->GetComponent<ParticleSystem>()->particleCount(); }

  std::shared_ptr<std::vector<RecordingAudio::Played>> played;
  ParticleElement* blood = nullptr;
};

}  // namespace bf::test
