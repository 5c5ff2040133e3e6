#pragma once
// What the run's missions calls (MenuLink's StartFillRun, NewRun and
// AddRunToMission) reach: the missions sit beside the screens that pass those
// calls on, so they offer this as a service of their world
// (World::ProvideService<RunMissions>). A world without missions skips them.
#include "run/RunResult.h"

namespace bf {

class RunMissions {
 public:
  virtual ~RunMissions() = default;
  // A run is being set up on a map, or replayed: the mission banner.
  virtual void StartFillRun() = 0;
  // A fresh run begins on the map (every reset): no partial progress of an
  // at-once mission carries into it.
  virtual void NewRun() = 0;
  // The run has ended: its results go into the mission's progress, then the
  // end panel's mission bar fills.
  virtual void AddRunToMission(const RunResult& run) = 0;
};

}  // namespace bf
