// The player's blood level, seen in what is drawn: "full" sprays every drop,
// "reduced" fewer and smaller ones, "off" none and no torn-end stumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "StickManTestWorld.h"
#include "game/PlayerSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/SettingsStore.h"

namespace bf {
namespace {

// The shapes of the last frame drawn, by colour.
class ShapeCounter final : public RenderBackend {
 public:
  struct Seen {
    int count = 0;
    float largest = 0.0f;  // radius
  };
  explicit ShapeCounter(std::shared_ptr<std::vector<DrawCommand>> last) : last_(std::move(last)) {}
  void BeginFrame(int, int) override { last_->clear(); }
  void DrawCamera(const Camera&, const DrawList& list) override {
    last_->insert(last_->end(), list.commands().begin(), list.commands().end());
  }
  void EndFrame() override {}

 private:
  std::shared_ptr<std::vector<DrawCommand>> last_;
};

const Color kDrop{1.0f, 0.0f, 0.0f, 1.0f};              // the registry's blood, as set below
const Color kStump{0xb0 / 255.0f, 0.0f, 0x1a / 255.0f, 1.0f};  // the templates' tear blood

class BloodLevels : public test::StickManTestWorld {
 protected:
  BloodLevels() {
    world.AddSystem(std::make_unique<RenderSystem>(world, std::make_unique<ShapeCounter>(drawn)));
    auto* camera = world.CreateGameObject("camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50.0f;
    camera->transform().SetPosition({0, 0, -10});
    auto* drops = blood->GetComponent<ParticleSystem>();
    drops->startColor = kDrop;
    blood->_emissionCount = 10000;  // a plain hit's strength is small: count every drop
    blood->_affectLifeTime = false;  // and keep them alive until the frame is drawn
  }
  ShapeCounter::Seen Drawn(const Color& colour) const {
    ShapeCounter::Seen seen;
    for (const DrawCommand& c : *drawn) {
      if (c.kind != DrawKind::Shape || std::fabs(c.color.r - colour.r) > 0.02f || c.color.g > 0.02f ||
          std::fabs(c.color.b - colour.b) > 0.02f) {
        continue;
      }
      ++seen.count;
      seen.largest = std::max(seen.largest, c.radius);
    }
    return seen;
  }
  struct Sprayed {
    ShapeCounter::Seen drops, stumps;
  };
  // A stick man spawned at this level takes a hard hit and loses an arm.
  Sprayed HitAndTear(BloodLevel level, float x) {
    SettingsStore::Of(world).SetInt(keys::kBloodLevel, static_cast<int>(level));
    blood->GetComponent<ParticleSystem>()->Clear();
    StickMan* man = Spawn("StickMan/Stickman", Vec3(x, 0.0f, 0.0f));
    EXPECT_NE(man, nullptr);
    if (man == nullptr) return {};
    man->_IsStart = true;
    man->settings.MinDmg = 10;
    StickManPart* arm = man->Part("armLU");
    arm->_TakeDamage(60, {arm->transform().position()}, 1.0f);
    world.Tick(Step());
    Sprayed seen;
    seen.drops = Drawn(kDrop);
    blood->GetComponent<ParticleSystem>()->Clear();
    man->SetPartKinematic(false);
    world.Destroy(HingeOf(*man, "armLU"));
    Run(6);
    seen.stumps = Drawn(kStump);
    world.Destroy(&man->gameObject());
    world.Tick(Step());
    return seen;
  }
  std::shared_ptr<std::vector<DrawCommand>> drawn = std::make_shared<std::vector<DrawCommand>>();
};

TEST_F(BloodLevels, FullDrawsEveryDropReducedFewerAndSmallerOffNoneAndNoStumps) {
  const Sprayed full = HitAndTear(BloodLevel::Full, 0.0f);
  const Sprayed reduced = HitAndTear(BloodLevel::Reduced, 20.0f);
  const Sprayed off = HitAndTear(BloodLevel::Off, -20.0f);

  ASSERT_GT(full.drops.count, 20) << "a hard hit sprays drops";
  EXPECT_LT(reduced.drops.count, full.drops.count * 0.5f);
  EXPECT_GT(reduced.drops.count, 0);
  EXPECT_LT(reduced.drops.largest, full.drops.largest) << "reduced drops are smaller";
  EXPECT_EQ(off.drops.count, 0);

  EXPECT_GT(full.stumps.count, 0) << "a torn arm's ends bleed";
  EXPECT_GT(reduced.stumps.count, 0) << "reduced keeps the stumps";
  EXPECT_EQ(off.stumps.count, 0) << "off hides the stumps";
}

}  // namespace
}  // namespace bf
