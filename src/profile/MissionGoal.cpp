#include "profile/MissionGoal.h"

#include <memory>

#include "platform/core/World.h"

namespace bf {
namespace {

class NoMission final : public MissionGoal {
 public:
  std::optional<GoalType> CurrentGoal() const override { return std::nullopt; }
  float GoalValue() const override { return 0.0f; }
  std::string BonePart() const override { return {}; }
  float Progress() const override { return 0.0f; }
  // Nothing to make progress on.
  void AddProgress(float) override {}
};

struct InstalledMissionGoal {
  Ref<Object> owner;
  MissionGoal* goal = nullptr;
};

}  // namespace

MissionGoal& CurrentMissionGoal() {
  static NoMission none;
  if (!World::HasCurrent()) return none;
  const auto* installed = World::Current().GetService<InstalledMissionGoal>();
  // The goal is a plain pointer guarded only by its owner's reference, so it must live as long as
  // the owner.
  if (installed == nullptr || !installed->owner) return none;
  return *installed->goal;
}

void InstallMissionGoal(Object& owner, MissionGoal& goal) {
  World::Current().SetService(std::make_unique<InstalledMissionGoal>(InstalledMissionGoal{Ref<Object>(&owner), &goal}));
}

}  // namespace bf
